CM  BLDG1.PSC   Hangar wall
SP 1 2 3
