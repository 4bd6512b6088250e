# Writes the game's icon as a maskable one: the same picture on an opaque
# ground, with room around it, so that a launcher's mask of any shape (its
# safe zone is the circle of 80 % of the width) leaves the hero whole:
#   cmake -DIN=viza.svg -DGROUND=ffc0ff -DOUT=FILE -P maskable_icon.cmake
# GROUND in hex digits, without the hash that a build tool would take for a comment.
foreach(_input IN ITEMS IN GROUND OUT)
  if(NOT DEFINED ${_input})
    message(FATAL_ERROR "maskable_icon.cmake needs -D${_input}=...")
  endif()
endforeach()
file(READ "${IN}" _svg)
if(NOT _svg MATCHES "viewBox=\"([-0-9.]+) ([-0-9.]+) ([0-9.]+) ([0-9.]+)\"")
  message(FATAL_ERROR "${IN} has no viewBox of four numbers")
endif()
set(_x ${CMAKE_MATCH_1})
set(_y ${CMAKE_MATCH_2})
set(_width ${CMAKE_MATCH_3})
set(_height ${CMAKE_MATCH_4})
# The picture takes the middle three fifths of a square.
if(_width GREATER _height)
  set(_side ${_width})
else()
  set(_side ${_height})
endif()
math(EXPR _left "${_x} - (${_side} * 5 / 3 - ${_width}) / 2")
math(EXPR _top "${_y} - (${_side} * 5 / 3 - ${_height}) / 2")
math(EXPR _whole "${_side} * 5 / 3")
string(REGEX REPLACE "viewBox=\"[^\"]*\"" "viewBox=\"${_left} ${_top} ${_whole} ${_whole}\"" _svg "${_svg}")
string(REGEX REPLACE " width=\"[^\"]*\" height=\"[^\"]*\"" " width=\"${_whole}\" height=\"${_whole}\"" _svg "${_svg}")
# The ground goes first in the root, below everything the picture draws.
string(REGEX REPLACE "(<svg[^>]*>)"
       "\\1\n <rect x=\"${_left}\" y=\"${_top}\" width=\"${_whole}\" height=\"${_whole}\" fill=\"#${GROUND}\"/>" _svg "${_svg}")
file(WRITE "${OUT}" "${_svg}")
