CM  aircraft.PSC       Aircraft on the taxiway
SP    fuselage
    f    0    1    2
    120,00    0,00    0,00    0,00    0,00    20,00    0,00
SP    tail fin
    f    0    1    2
    125,00    0,00    100,00    0,00    0,00    40,00    0,00
