turbine.CSC  Wind turbine tower
 3  1  1  Tower
       0.0000       0.0000       0.0000       0.0000      14.0000     260.0000       0.0000       0.0000       0.0000     360.0000
