# Lists the files that match the patterns, below the calling folder; a new file needs no edit here.
function(zendrik_files result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Embeds the files below `base` that match the patterns as the Qt resources ":<prefix>/<path below base>".
function(zendrik_embed target name prefix base)
    list(TRANSFORM ARGN PREPEND ${base}/ OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    qt_add_resources(${target} ${name} PREFIX ${prefix} BASE ${base} FILES ${files})
endfunction()
