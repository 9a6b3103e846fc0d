// Settings shared by the directive-comment cells.
`define /* history */ DC_DEPTH /* entries */ 4 // a power of two
