CM  TOWER.PSC   Control tower
SP 1 2 3
