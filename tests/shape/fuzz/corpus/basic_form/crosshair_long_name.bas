REM GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK

hotrow= 16 
hotcol= 12 

a cursor name past sixteen:

'a cursor name past sixteen screen mask

DATA &hFC7F,&hFC7F,&hFC7F,&hFC7F,&hFC7F,&hFC7F,&h0001,&h0001
DATA &h0001,&hFC7F,&hFC7F,&hFC7F,&hFC7F,&hFC7F,&hFC7F,&hFFFF

'a cursor name past sixteen cursor mask

DATA &h0000,&h0100,&h0100,&h0100,&h0100,&h0100,&h0100,&h7FFC
DATA &h0100,&h0100,&h0100,&h0100,&h0100,&h0100,&h0000,&h0000
