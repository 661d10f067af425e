# The map of a grid: the largest water held of every variant as a coloured
# cell, a line between the cells whose runs came to different conclusions,
# and each cell marked with the sign of its conclusion; from cells.dat,
# bounds.dat and marks1.dat ... in the current folder, into map.png and
# map.svg.
#   gnuplot -c map.gp TITLE SUBTITLE XLABEL YLABEL LOGX LOGY
# The texts are shown as they stand (no markup); LOGX, LOGY 1 make that axis
# logarithmic. layout.gp says how many marks files there are, whether
# bounds.dat (around the runs in which water accumulates) and others.dat
# (other changes of the conclusion) hold edges, and the ranges.
set encoding utf8
set key below spacing 1.2 height 1.5
set title ARG1 . "\n" . ARG2 noenhanced
set xlabel ARG3 noenhanced
set ylabel ARG4 noenhanced
set cblabel "largest water held, W + Wi [kg/m²]" noenhanced
if (ARG5 eq "1") set logscale x
if (ARG6 eq "1") set logscale y
set palette defined (0 "#ffffff", 1 "#fdd49e", 2 "#fc8d59", 3 "#d7301f")
set tics out
load "layout.gp"
# the picture from fixed pieces, without the files that hold no edges
picture = 'plot "cells.dat" using 1:2:3:4:5:6:7 with boxxyerror fs solid 1.0 noborder fc palette notitle'
if (others) picture = picture . ', "others.dat" using 1:2 with lines lw 1 dt 2 lc rgb "black" title "other change of the conclusion"'
if (bounds) picture = picture . ', "bounds.dat" using 1:2 with lines lw 6 lc rgb "white" notitle, "" using 1:2 with lines lw 3 lc rgb "black" title "boundary of the runs in which water accumulates"'
picture = picture . ', for [i = 1:conclusions] sprintf("marks%d.dat", i) using 1:2 with points pt (2 * i + 4) ps 1.2 lc rgb "black" title columnheader(1)'
set terminal pngcairo size 900,700 font "sans,10"
set output "map.png"
eval picture
set terminal svg size 900,700 dynamic font "sans,10"
set output "map.svg"
replot
