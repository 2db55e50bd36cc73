{ GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK }

var     hotrow          : Integer;
        hotcol          : Integer;
        a cursor name past sixteen : array[0..31] of Word;

hotrow :=  16 ;
hotcol :=  12 ;

a cursor name past sixteen[ 0 ] := $FC7F;
a cursor name past sixteen[ 1 ] := $FC7F;
a cursor name past sixteen[ 2 ] := $FC7F;
a cursor name past sixteen[ 3 ] := $FC7F;
a cursor name past sixteen[ 4 ] := $FC7F;
a cursor name past sixteen[ 5 ] := $FC7F;
a cursor name past sixteen[ 6 ] := $0001;
a cursor name past sixteen[ 7 ] := $0001;
a cursor name past sixteen[ 8 ] := $0001;
a cursor name past sixteen[ 9 ] := $FC7F;
a cursor name past sixteen[ 10 ] := $FC7F;
a cursor name past sixteen[ 11 ] := $FC7F;
a cursor name past sixteen[ 12 ] := $FC7F;
a cursor name past sixteen[ 13 ] := $FC7F;
a cursor name past sixteen[ 14 ] := $FC7F;
a cursor name past sixteen[ 15 ] := $FFFF;
a cursor name past sixteen[ 16 ] := $0000;
a cursor name past sixteen[ 17 ] := $0100;
a cursor name past sixteen[ 18 ] := $0100;
a cursor name past sixteen[ 19 ] := $0100;
a cursor name past sixteen[ 20 ] := $0100;
a cursor name past sixteen[ 21 ] := $0100;
a cursor name past sixteen[ 22 ] := $0100;
a cursor name past sixteen[ 23 ] := $7FFC;
a cursor name past sixteen[ 24 ] := $0100;
a cursor name past sixteen[ 25 ] := $0100;
a cursor name past sixteen[ 26 ] := $0100;
a cursor name past sixteen[ 27 ] := $0100;
a cursor name past sixteen[ 28 ] := $0100;
a cursor name past sixteen[ 29 ] := $0100;
a cursor name past sixteen[ 30 ] := $0000;
a cursor name past sixteen[ 31 ] := $0000;

