"TACAN_HANGAR.PSC" "Hangar"
 1  1  3  Door side
      150.0000      30.0000       3.0000       0.0000      40.0000      12.0000     180.5000       0.0000
