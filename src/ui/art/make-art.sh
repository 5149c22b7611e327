#!/bin/sh
# Draws the launcher's own art with ImageMagick: a quill standing over a marsh at dusk.
# Writes image1.bmp (the window's picture, 83 x 205, 256 colours: a third of the size in the
# exe) and launcher.ico (the application icon).
# Run it from anywhere; the outputs are committed, so building needs no ImageMagick.
set -eu
cd "$(dirname "$0")"

# The quill: a feather vane with a dark shaft, drawn at 83 x 205.
quill='fill #f4efe2 stroke #6b5a3a stroke-width 1
       path "M 58,14 C 74,30 70,70 52,110 C 46,124 40,136 36,146 C 34,128 34,104 38,82 C 42,56 48,30 58,14 Z"
       stroke #6b5a3a stroke-width 1.5 fill none
       path "M 58,16 C 52,60 42,110 30,168"
       stroke #8a7750 stroke-width 1
       line 54,40 64,34  line 50,60 66,52  line 47,80 64,72  line 44,100 60,94
       line 50,40 42,52  line 46,62 38,76  line 43,84 37,98  line 40,104 37,116'

# Sky fading from dusk violet to amber, water below, reeds in front.
convert -size 83x150 gradient:'#2b2a5a'-'#e8a65a' \
        -size 83x55 gradient:'#4a6a78'-'#1d3340' -append \
        -fill '#fff6d5' -stroke none -draw 'circle 22,34 22,26' \
        -fill '#33402a' -draw 'polygon 0,150 14,142 30,147 46,140 62,146 83,141 83,156 0,156' \
        -stroke '#c9d8dc' -strokewidth 1 -draw 'line 8,170 30,170  line 44,182 70,182  line 18,194 40,194' \
        -stroke '#2f4a24' -strokewidth 2 \
        -draw 'line 6,205 10,150  line 14,205 12,160  line 70,205 74,146  line 78,205 80,158' \
        -fill '#5b3b1e' -stroke none \
        -draw 'roundrectangle 8,146 12,162 2,2  roundrectangle 72,142 76,160 2,2' \
        -draw "$quill" \
        -dither FloydSteinberg -colors 256 -type Palette BMP3:image1.bmp

# The icon: the same quill and moon on a dusk tile, drawn large and scaled down to each size.
convert -size 256x256 gradient:'#2b2a5a'-'#e8a65a' \
        -fill '#fff6d5' -draw 'circle 70,70 70,44' \
        -fill '#33402a' -draw 'polygon 0,200 50,186 110,198 170,184 256,196 256,256 0,256' \
        \( -size 83x205 xc:none -draw "$quill" -resize 120% \) -gravity center -geometry +16+0 -composite -depth 8 \
        -define icon:auto-resize=256,48,32,16 launcher.ico
