CM  hangar.PSC       (none)
SP  roof
    w    0    3
    0.00    0.00    10.00    0.00    0.00    5.00    0.00
