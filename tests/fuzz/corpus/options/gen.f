// a comment
-G W=8 -G top.D=16 -Gname="x" -defparam top.u.P=3
-95 -timestamp 5 +typdelays
