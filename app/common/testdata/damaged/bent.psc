CM  BENT.PSC       Bent plate
SP 1 2 3
