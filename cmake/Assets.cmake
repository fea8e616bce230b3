# The lists under assets/ are the one record of what the game ships. From them
# the build writes a catalog that the code includes (so a misspelt asset name
# does not compile) and packs the rendered files into one tar archive.
set(VORNHOLM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(VORNHOLM_ARCHIVE ${CMAKE_BINARY_DIR}/vornholm-assets.tar)
set(assetDir ${CMAKE_SOURCE_DIR}/assets)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${assetDir}/pictures.tsv ${assetDir}/sounds.tsv ${assetDir}/clips.tsv)

# A listed file that is not under assets/ stops the configure, so a game with a
# hole in it is never built.
set(missingAssets "")
function(vornholm_listed_asset path)
  if(NOT EXISTS ${assetDir}/${path})
    set(missingAssets "${missingAssets}\n  assets/${path}" PARENT_SCOPE)
  endif()
endfunction()

set(catalog "// Written by the build from assets/*.tsv. Do not edit.\n")
file(STRINGS ${assetDir}/pictures.tsv rows)
foreach(row IN LISTS rows)
  if(row MATCHES "^(Img[A-Za-z0-9_]+)\t([a-z]+)\t([0-9]+)\t([0-9]+)\t([0-9]+)")
    string(APPEND catalog "VORNHOLM_PICTURE(${CMAKE_MATCH_1}, \"${CMAKE_MATCH_2}/${CMAKE_MATCH_1}.png\", "
      "${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}, ${CMAKE_MATCH_5})\n")
    vornholm_listed_asset(${CMAKE_MATCH_2}/${CMAKE_MATCH_1}.png)
  endif()
endforeach()
file(STRINGS ${assetDir}/sounds.tsv rows)
foreach(row IN LISTS rows)
  if(row MATCHES "^(Snd[A-Za-z0-9_]+)\t([0-9.]+)\t([0-9.]+)\t")
    string(APPEND catalog "VORNHOLM_SOUND(${CMAKE_MATCH_1}, \"sounds/${CMAKE_MATCH_1}.ogg\", "
      "${CMAKE_MATCH_2}, ${CMAKE_MATCH_3})\n")
    vornholm_listed_asset(sounds/${CMAKE_MATCH_1}.ogg)
  endif()
endforeach()
file(STRINGS ${assetDir}/clips.tsv rows)
foreach(row IN LISTS rows)
  if(row MATCHES "^([A-Za-z0-9_]+)\t([0-9]+)\t")
    string(APPEND catalog "VORNHOLM_CLIP(${CMAKE_MATCH_1}, \"clips/${CMAKE_MATCH_1}.json\", ${CMAKE_MATCH_2})\n")
    vornholm_listed_asset(clips/${CMAKE_MATCH_1}.json)
  endif()
endforeach()
if(missingAssets)
  message(FATAL_ERROR "Listed in assets/*.tsv but missing (run scripts/render-assets):${missingAssets}")
endif()
file(CONFIGURE OUTPUT ${VORNHOLM_GENERATED_DIR}/AssetCatalog.inc CONTENT "${catalog}")
add_custom_target(vornholm_asset_catalog)

# Every rendered file under assets/ goes into the archive; the lists stay out.
file(GLOB_RECURSE assetFiles CONFIGURE_DEPENDS RELATIVE ${assetDir} ${assetDir}/*/*)
list(SORT assetFiles)
list(TRANSFORM assetFiles PREPEND ${assetDir}/ OUTPUT_VARIABLE assetPaths)
add_custom_command(OUTPUT ${VORNHOLM_ARCHIVE}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${VORNHOLM_ARCHIVE} --format=gnutar --mtime=2026-01-01 ${assetFiles}
  WORKING_DIRECTORY ${assetDir}
  DEPENDS ${CMAKE_SOURCE_DIR}/cmake/Assets.cmake ${assetPaths}
  COMMENT "Packing the asset archive" VERBATIM)
add_custom_target(vornholm_archive DEPENDS ${VORNHOLM_ARCHIVE})
