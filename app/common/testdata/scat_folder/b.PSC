CM  B.PSC       Bravo plate
SP 1 2 3
