# The page never reads nationality sources (they are compiled before they
# are bundled), so their TOML reader and toml++ stay out of the web build.
get_target_property(zeb_files_srcs zeb_files SOURCES)
list(FILTER zeb_files_srcs EXCLUDE REGEX "/files/natsource\\.cpp$")
set_property(TARGET zeb_files PROPERTY SOURCES ${zeb_files_srcs})
