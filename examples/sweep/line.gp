# The water held against the value of a parameter study, from sweep.csv in
# the current folder, into sweep.png and sweep.svg.
#   gnuplot -c line.gp TITLE SUBTITLE XLABEL LOG YEARS
# The texts are shown as they stand (no markup); LOG 1 puts the values on a
# logarithmic axis.
set encoding utf8
set datafile separator ","
set key below
set grid
set yrange [0:*]
if (ARG4 eq "1") set logscale x
set xlabel ARG3 noenhanced
set ylabel "water held, W + Wi [kg/m²]" noenhanced
set title ARG1 . "\n" . ARG2 noenhanced
last = "water held at the end of year " . ARG5
set terminal pngcairo size 800,500 font "sans,10"
set output "sweep.png"
plot "sweep.csv" using 2:3 every ::1 with linespoints lw 2 pt 7 title "largest water held", \
     "" using 2:4 every ::1 with linespoints lw 2 pt 5 title last
set terminal svg size 800,500 dynamic font "sans,10"
set output "sweep.svg"
replot
