# Copies the system's fonts beside the programs, into assets/fonts.

foreach(font LeagueSpartan-Bold.otf LeagueSpartan-ExtraBold.otf LeagueSpartan-Black.otf
             DejaVuSans-Bold.ttf)
  string(MAKE_C_IDENTIFIER FONT_${font} font_file)
  find_file(${font_file} ${font} REQUIRED
            PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES opentype/league-spartan truetype/dejavu)
  configure_file(${${font_file}} ${KICKVALE_ASSET_DIR}/fonts/${font} COPYONLY)
endforeach()
