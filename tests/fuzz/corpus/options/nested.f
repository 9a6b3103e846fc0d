-f other.f -F rel.f -2005 -verilog2005 yes
+tarn+vpi+flattengenerate +pls_client
"quoted arg" 'single'
