REM GLYPHWRANGLER DATA FILE -- 1993 QUORBLEWICK

hotrow= 1 
hotcol= 2 

arrow:

'arrow screen mask

DATA &h9FFF;,&h8FFF;,&h87FF;,&h83FF;,&h81FF;,&h80FF;,&h807F;,&h803F;
DATA &h801F;,&h800F;,&h80FF;,&h887F;,&hBC7F;,&hFC3F;,&hFE1F;,&hFE0F;

'arrow cursor mask

DATA &h0000;,&h2000;,&h3000;,&h3800;,&h3C00;,&h3E00;,&h3F00;,&h3F80;
DATA &h3FC0;,&h3E00;,&h3600;,&h2300;,&h0100;,&h0180;,&h00C0;,&h0000;
