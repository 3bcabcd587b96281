CM  Apron.PSC       North apron
SP    
    M    1    1    2
        1.5    2    3    4    1    12    5
