# vantoro_link_shared_code (target): lets a test, benchmark or tool use the plug-in's
# shared-code library without compiling JUCE again. The JUCE modules are linked
# privately into Vantoro (their sources must compile once), so their include paths
# and definitions are forwarded here explicitly.
function(vantoro_link_shared_code target)
    target_link_libraries(${target} PRIVATE Vantoro PkgConfig::VANTORO_IMAGE_LIBS)
    target_include_directories(${target} PRIVATE $<TARGET_PROPERTY:Vantoro,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE $<TARGET_PROPERTY:Vantoro,COMPILE_DEFINITIONS>)
    target_compile_options(${target} PRIVATE $<TARGET_PROPERTY:Vantoro,COMPILE_OPTIONS>)
endfunction()
