# Turns a PC screen font (PSF1 or PSF2, gzip-compressed as Debian ships them) into font_data.cpp, the
# constant table of the 256 code page 437 glyphs at 8 x 16. Run at build time:
#   cmake -DGZIP=/bin/gzip -DFONT=font.psf.gz -DWORK=font.psf -DOUTPUT=font_data.cpp -P make_font_table.cmake
# The font must hold exactly 256 glyphs of 8 x 16 with a Unicode table that confirms code page 437 order;
# anything else stops the build with a message, since a wrong order would draw wrong characters silently.

cmake_minimum_required(VERSION 3.25)

foreach(variable GZIP FONT WORK OUTPUT)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make_font_table: ${variable} is not set")
  endif()
endforeach()

function(refuse why)
  message(FATAL_ERROR "The screen font ${FONT} cannot be used: ${why}. "
                      "Haulaby draws with the 8 x 16 code page 437 font of Debian's console-data package.")
endfunction()

if(NOT EXISTS "${FONT}")
  refuse("the file does not exist (install console-data)")
endif()
execute_process(COMMAND "${GZIP}" -dc "${FONT}" OUTPUT_FILE "${WORK}" RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  refuse("gzip could not decompress it")
endif()
file(READ "${WORK}" font HEX)
string(LENGTH "${font}" hexLength)
math(EXPR size "${hexLength} / 2")

# The byte at an offset, as a number.
function(byte_at offset out)
  math(EXPR at "${offset} * 2")
  string(SUBSTRING "${font}" ${at} 2 hex)
  math(EXPR value "0x${hex}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# A little-endian 16- or 32-bit number at an offset.
function(number_at offset width out)
  set(value 0)
  math(EXPR last "${width} - 1")
  foreach(i RANGE ${last} 0 -1)
    math(EXPR at "${offset} + ${i}")
    byte_at(${at} b)
    math(EXPR value "${value} * 256 + ${b}")
  endforeach()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

if(size LESS 4)
  refuse("it is not a PSF font")
endif()
string(SUBSTRING "${font}" 0 8 magic)
if(magic MATCHES "^3604")
  set(format 1)
  byte_at(2 mode)
  byte_at(3 height)
  set(width 8)
  set(headerSize 4)
  # Mode bit 0 doubles the glyphs to 512; bits 1 and 2 mark a Unicode table.
  math(EXPR glyphs "256 + 256 * (${mode} & 1)")
  math(EXPR hasTable "${mode} & 6")
  set(bytesPerGlyph ${height})
elseif(magic STREQUAL "72b54a86")
  set(format 2)
  if(size LESS 32)
    refuse("its PSF2 header is cut short")
  endif()
  number_at(8 4 headerSize)
  number_at(12 4 flags)
  number_at(16 4 glyphs)
  number_at(20 4 bytesPerGlyph)
  number_at(24 4 height)
  number_at(28 4 width)
  math(EXPR hasTable "${flags} & 1")
else()
  refuse("it is not a PSF font (no PSF1 or PSF2 magic number)")
endif()

if(NOT glyphs EQUAL 256)
  refuse("it holds ${glyphs} glyphs, not the 256 of a code page")
endif()
if(NOT height EQUAL 16 OR NOT width EQUAL 8 OR NOT bytesPerGlyph EQUAL 16)
  refuse("its glyphs are ${width} x ${height}, not 8 x 16")
endif()
math(EXPR tableStart "${headerSize} + 256 * 16")
if(size LESS tableStart)
  refuse("it is cut short")
endif()
if(NOT hasTable)
  refuse("it has no Unicode table to confirm that its glyphs are in code page 437 order")
endif()

# The Unicode character code page 437 shows for every byte (0x00..0x1F as the PC's glyphs; 0x00 has none).
set(cp437
  0     263A  263B  2665  2666  2663  2660  2022  25D8  25CB  25D9  2642  2640  266A  266B  263C
  25BA  25C4  2195  203C  B6    A7    25AC  21A8  2191  2193  2192  2190  221F  2194  25B2  25BC
  20    21    22    23    24    25    26    27    28    29    2A    2B    2C    2D    2E    2F
  30    31    32    33    34    35    36    37    38    39    3A    3B    3C    3D    3E    3F
  40    41    42    43    44    45    46    47    48    49    4A    4B    4C    4D    4E    4F
  50    51    52    53    54    55    56    57    58    59    5A    5B    5C    5D    5E    5F
  60    61    62    63    64    65    66    67    68    69    6A    6B    6C    6D    6E    6F
  70    71    72    73    74    75    76    77    78    79    7A    7B    7C    7D    7E    2302
  C7    FC    E9    E2    E4    E0    E5    E7    EA    EB    E8    EF    EE    EC    C4    C5
  C9    E6    C6    F4    F6    F2    FB    F9    FF    D6    DC    A2    A3    A5    20A7  192
  E1    ED    F3    FA    F1    D1    AA    BA    BF    2310  AC    BD    BC    A1    AB    BB
  2591  2592  2593  2502  2524  2561  2562  2556  2555  2563  2551  2557  255D  255C  255B  2510
  2514  2534  252C  251C  2500  253C  255E  255F  255A  2554  2569  2566  2560  2550  256C  2567
  2568  2564  2565  2559  2558  2552  2553  256B  256A  2518  250C  2588  2584  258C  2590  2580
  3B1   DF    393   3C0   3A3   3C3   B5    3C4   3A6   398   3A9   3B4   221E  3C6   3B5   2229
  2261  B1    2265  2264  2320  2321  F7    2248  B0    2219  B7    221A  207F  B2    25A0  A0)

# Reads the Unicode table: for every glyph, the characters it stands for, up to its terminator.
# Sequences of combining characters (after the sequence mark) are skipped; they never decide the order.
set(offset ${tableStart})
foreach(glyph RANGE 0 255)
  set(characters "")
  set(inSequence FALSE)
  while(TRUE)
    if(format EQUAL 1)
      math(EXPR next "${offset} + 2")
      if(next GREATER size)
        refuse("its Unicode table is cut short at glyph ${glyph}")
      endif()
      number_at(${offset} 2 character)
      set(offset ${next})
      if(character EQUAL 65535)
        break()
      elseif(character EQUAL 65534)
        set(inSequence TRUE)
        continue()
      endif()
    else()
      if(offset GREATER_EQUAL size)
        refuse("its Unicode table is cut short at glyph ${glyph}")
      endif()
      byte_at(${offset} lead)
      math(EXPR offset "${offset} + 1")
      if(lead EQUAL 255)
        break()
      elseif(lead EQUAL 254)
        set(inSequence TRUE)
        continue()
      endif()
      # UTF-8: the lead byte says how many continuation bytes follow.
      if(lead LESS 128)
        set(character ${lead})
        set(more 0)
      elseif(lead GREATER_EQUAL 240)
        math(EXPR character "${lead} & 7")
        set(more 3)
      elseif(lead GREATER_EQUAL 224)
        math(EXPR character "${lead} & 15")
        set(more 2)
      else()
        math(EXPR character "${lead} & 31")
        set(more 1)
      endif()
      foreach(i RANGE 1 ${more})
        if(more EQUAL 0)
          break()
        endif()
        if(offset GREATER_EQUAL size)
          refuse("its Unicode table is cut short at glyph ${glyph}")
        endif()
        byte_at(${offset} continuation)
        math(EXPR offset "${offset} + 1")
        math(EXPR character "${character} * 64 + (${continuation} & 63)")
      endforeach()
    endif()
    if(NOT inSequence)
      list(APPEND characters ${character})
    endif()
  endwhile()
  list(GET cp437 ${glyph} expectedHex)
  math(EXPR expected "0x${expectedHex}")
  if(glyph GREATER 0 AND NOT expected IN_LIST characters)
    math(EXPR glyphHex "${glyph}" OUTPUT_FORMAT HEXADECIMAL)
    refuse("glyph ${glyphHex} is not U+${expectedHex} of code page 437, so its glyphs are in another order")
  endif()
endforeach()

set(rows "")
foreach(glyph RANGE 0 255)
  math(EXPR at "(${headerSize} + ${glyph} * 16) * 2")
  string(SUBSTRING "${font}" ${at} 32 bytes)
  string(REGEX REPLACE "(..)" "0x\\1, " bytes "${bytes}")
  string(REGEX REPLACE ", $" "" bytes "${bytes}")
  math(EXPR glyphHex "${glyph}" OUTPUT_FORMAT HEXADECIMAL)
  string(APPEND rows "    {{${bytes}}},  // ${glyphHex}\n")
endforeach()

get_filename_component(fontName "${FONT}" NAME)
file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from ${fontName} by src/pc/make_font_table.cmake; do not edit.
#include \"pc/font.hpp\"

namespace haulaby::pc {

const std::array<Glyph, kGlyphCount> kCodePage437Font = {{
${rows}}};

}  // namespace haulaby::pc
")
# Replaced only when different, so an unchanged font recompiles nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
