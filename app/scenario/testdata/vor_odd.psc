"VOR_ODD.PSC" ""
 1  1  1
