"VOR_LONG_DESCRIPTION.PSC" "Runway lights along the western edge of the apron, Runway lights along the western edge of the apron, Runway lights along the western edge of the apron, Runway lights along the western edge of the apron, Runway lights along the western edge of the apron, Runway lights along the western edge of the apron,"
 1  1  1
        0.0000       0.0000       0.0000       0.0000       2.0000       1.0000       0.0000       0.0000
