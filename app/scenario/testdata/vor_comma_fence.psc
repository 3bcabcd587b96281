"VOR_COMMA_FENCE.PSC" "Fence"
 1  1  1  Fence panel
        0,0000       0,0000       0,0000       0,0000      20,0000      10,0000      90,0000       0,0000
