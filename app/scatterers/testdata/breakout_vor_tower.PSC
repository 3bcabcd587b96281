Field_Tower.PSC       VOR site
 1  1  4  Tower
     1000.0    0.3    0.0     0.0     10.0  150.3   270.0   0
