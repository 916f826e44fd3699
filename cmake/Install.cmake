# What a system-wide install puts where, below CMAKE_INSTALL_PREFIX: /usr/local for
# `make install`, /usr in the Debian package (cmake/Package.cmake). The plug-in bundles go where
# hosts look for them (lib/lv2 and lib/vst3, as Debian's own plug-in packages install them);
# the programs go into bin, with the desktop entry, the icons and the manual pages.
include(GNUInstallDirs)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Plug-in binaries are loaded, never run.
set(pluginPermissions OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# The bundles exactly as the build makes them, whatever files they hold. The plug-in binary in
# each comes through install(TARGETS) instead, which strips it when asked (the package does).
get_target_property(bundleName Vantoro JUCE_PRODUCT_NAME)
get_target_property(lv2Bundle Vantoro_LV2 JUCE_PLUGIN_ARTEFACT_FILE)
get_target_property(vst3Bundle Vantoro_VST3 JUCE_PLUGIN_ARTEFACT_FILE)

install(DIRECTORY "${lv2Bundle}" DESTINATION lib/lv2 PATTERN "*.so" EXCLUDE)
install(TARGETS Vantoro_LV2
    LIBRARY DESTINATION "lib/lv2/${bundleName}.lv2" PERMISSIONS ${pluginPermissions})

install(DIRECTORY "${vst3Bundle}" DESTINATION lib/vst3 PATTERN "*.so" EXCLUDE)
install(TARGETS Vantoro_VST3
    LIBRARY DESTINATION "lib/vst3/${bundleName}.vst3/Contents/${JUCE_TARGET_ARCHITECTURE}-linux" PERMISSIONS ${pluginPermissions})

install(TARGETS Vantoro_Standalone vantoro-render RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

install(FILES tools/packaging/vantoro.desktop DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/applications")
foreach(size IN LISTS VANTORO_ICON_SIZES)
    install(FILES "${VANTORO_ICON_DIR}/hicolor/${size}x${size}/apps/vantoro.png"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# vantoro_gzipped (source): the file compressed into build/packaging, as man-db and Debian's
# documentation want manual pages and changelogs; gzip -n leaves out the time stamp, so the same
# text always gives the same file. Returns the compressed file's path in VANTORO_GZIPPED.
function(vantoro_gzipped source)
    get_filename_component(name "${source}" NAME)
    set(gzipped "${CMAKE_BINARY_DIR}/packaging/${name}.gz")
    add_custom_command(OUTPUT "${gzipped}"
        COMMAND sh -c "gzip -9 -n -c \"$1\" > \"$2\"" gzip "${source}" "${gzipped}"
        DEPENDS "${source}"
        VERBATIM)
    set(VANTORO_GZIPPED "${gzipped}" PARENT_SCOPE)
endfunction()

# The manual pages name the project's version.
set(manPages)
foreach(page vantoro.1 vantoro-render.1)
    configure_file("tools/packaging/${page}.in" "${CMAKE_BINARY_DIR}/packaging/${page}" @ONLY)
    vantoro_gzipped("${CMAKE_BINARY_DIR}/packaging/${page}")
    list(APPEND manPages "${VANTORO_GZIPPED}")
endforeach()
install(FILES ${manPages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# The changelog's newest entry must be the version being built.
file(STRINGS tools/packaging/changelog newestEntry LIMIT_COUNT 1)
string(REPLACE "." "\\." versionPattern "${PROJECT_VERSION}")
if(NOT newestEntry MATCHES "^vantoro \\(${versionPattern}\\) ")
    message(FATAL_ERROR "tools/packaging/changelog starts with '${newestEntry}': add an entry for version ${PROJECT_VERSION} on top")
endif()
vantoro_gzipped("${CMAKE_SOURCE_DIR}/tools/packaging/changelog")
set(changelog "${VANTORO_GZIPPED}")
install(FILES tools/packaging/copyright "${changelog}" DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/vantoro")

add_custom_target(vantoro-compressed-documents ALL DEPENDS ${manPages} "${changelog}")
