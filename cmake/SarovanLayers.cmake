# The main program is built in layers (common, platform and render, services, the areas, the
# shell): a target links only the layers below it, and a `*_logic` target is plain C++. These
# checks run when the build is configured, so a link that breaks the layering fails at once
# instead of growing into a cycle that no one sees.

# The direct links of `target` that are targets of our own.
function(_sarovan_own_links target out)
  set(links "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(values ${target} ${property})
    if(values)
      foreach(value IN LISTS values)
        if(value MATCHES "^tessaly_" AND TARGET ${value})
          list(APPEND links ${value})
        endif()
      endforeach()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES links)
  set(${out} "${links}" PARENT_SCOPE)
endfunction()

# Depth-first walk that stops the configuration at the first cycle, naming it.
function(_sarovan_visit target path)
  get_property(done GLOBAL PROPERTY _SAROVAN_DONE_${target})
  if(done)
    return()
  endif()
  list(FIND path ${target} at)
  if(NOT at EQUAL -1)
    list(SUBLIST path ${at} -1 cycle)
    list(APPEND cycle ${target})
    list(JOIN cycle " -> " text)
    message(FATAL_ERROR "The program's targets link in a cycle: ${text}")
  endif()
  list(APPEND path ${target})
  _sarovan_own_links(${target} links)
  foreach(link IN LISTS links)
    _sarovan_visit(${link} "${path}")
  endforeach()
  set_property(GLOBAL PROPERTY _SAROVAN_DONE_${target} TRUE)
endfunction()

# Every target `target` links, directly or through others.
function(_sarovan_closure target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    _sarovan_own_links(${current} links)
    foreach(link IN LISTS links)
      if(NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} "${seen}" PARENT_SCOPE)
endfunction()

# sarovan_check_layers(<targets...>): no cycle among them; no `*_logic` target reaches a shell
# target or Qt.
function(sarovan_check_layers)
  foreach(target IN LISTS ARGN)
    _sarovan_visit(${target} "")
  endforeach()
  foreach(target IN LISTS ARGN)
    if(target MATCHES "_logic$")
      _sarovan_closure(${target} reached)
      foreach(link IN LISTS reached)
        if(link MATCHES "^tessaly_shell" OR link STREQUAL "tessaly_program_windows")
          message(FATAL_ERROR "${target} links the shell's ${link}: logic sits below the shell")
        endif()
        get_target_property(qt_links ${link} LINK_LIBRARIES)
        if(qt_links MATCHES "Qt6::")
          message(FATAL_ERROR "${target} links ${link}, which links Qt: logic links no Qt")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()

# sarovan_check_plain_common(<folder>): the common layer includes neither Qt nor any layer
# above it.
function(sarovan_check_plain_common folder)
  file(GLOB_RECURSE sources "${folder}/*.h" "${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include")
    foreach(line IN LISTS includes)
      if(line MATCHES "^#include <Q" OR line MATCHES
         "^#include \"(platform|render|services|panel|scenario|navaid|scatterers|views|plots|critical_area|studies|tools|shell)/")
        file(RELATIVE_PATH shown "${CMAKE_SOURCE_DIR}" "${source}")
        message(FATAL_ERROR "${shown} belongs to the plain common layer but has: ${line}")
      endif()
    endforeach()
  endforeach()
endfunction()

# sarovan_check_below_studies(<app folder>): the iteration studies sit above the areas they
# write through (the scenario writer, the scatterer table), so no area includes them; the
# scenario files reach them through the link they own (scenario/iteration/iteration_link.h),
# which the shell fills.
function(sarovan_check_below_studies app)
  foreach(area platform render services panel scenario navaid scatterers views plots critical_area tools)
    file(GLOB_RECURSE sources "${app}/${area}/*.h" "${app}/${area}/*.cpp")
    foreach(source IN LISTS sources)
      file(STRINGS "${source}" includes REGEX "^#include \"studies/")
      if(includes)
        file(RELATIVE_PATH shown "${CMAKE_SOURCE_DIR}" "${source}")
        message(FATAL_ERROR "${shown} lies below the iteration studies but has: ${includes}")
      endif()
    endforeach()
  endforeach()
endfunction()
