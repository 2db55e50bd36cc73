{ GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK }

var     hotrow          : Integer;
        hotcol          : Integer;
        arrow           : array[0..31] of Word;

hotrow :=  1 ;
hotcol :=  2 ;

arrow[ 0 ] := $9FFF;
arrow[ 1 ] := $8FFF;
arrow[ 2 ] := $87FF;
arrow[ 3 ] := $83FF;
arrow[ 4 ] := $81FF;
arrow[ 5 ] := $80FF;
arrow[ 6 ] := $807F;
arrow[ 7 ] := $803F;
arrow[ 8 ] := $801F;
arrow[ 9 ] := $800F;
arrow[ 10 ] := $80FF;
arrow[ 11 ] := $887F;
arrow[ 12 ] := $BC7F;
arrow[ 13 ] := $FC3F;
arrow[ 14 ] := $FE1F;
arrow[ 15 ] := $FE0F;
arrow[ 16 ] := $0000;
arrow[ 17 ] := $2000;
arrow[ 18 ] := $3000;
arrow[ 19 ] := $3800;
arrow[ 20 ] := $3C00;
arrow[ 21 ] := $3E00;
arrow[ 22 ] := $3F00;
arrow[ 23 ] := $3F80;
arrow[ 24 ] := $3FC0;
arrow[ 25 ] := $3E00;
arrow[ 26 ] := $3600;
arrow[ 27 ] := $2300;
arrow[ 28 ] := $0100;
arrow[ 29 ] := $0180;
arrow[ 30 ] := $00C0;
arrow[ 31 ] := $0000;

