CM  Apron.PSC       Süd
SP    Mast
    W    1    1    10
        1,5    0,00    3    4    0,00    12,25    5
