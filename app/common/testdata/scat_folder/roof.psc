ROOF.PSC "12" "Hangar roof"
1 2 3
