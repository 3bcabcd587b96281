CM  Apron.PSC       North apron
SP    
    I    0    1    5
        -10    0    10    0    0    100    0
