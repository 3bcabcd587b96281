Field_Hangar.PSC       VOR site
 1  1  1  Hangar
      103.1   76.0   10.0     0.0     50.0   30.0   180.0   0
 2  2  3  Hangar
      180.3  236.3    5.0     2.0    100.0   20.0   270.0   10
