CM  Apron.PSC       North apron
SP    
    F    0    1    0
        10    20    30    40    0.00    25    0
