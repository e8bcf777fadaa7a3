# Flags every Tessaro target shares: language level, warnings and Qt defines.
add_library(tessaro_common INTERFACE)

target_compile_features(tessaro_common INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)

# No code reads errno after a maths function; without it llrint and sqrt are single instructions
# rather than calls.
target_compile_options(tessaro_common INTERFACE -Wall -Wextra -pedantic -fno-math-errno
                       $<$<BOOL:${TESSARO_WERROR}>:-Werror>)

target_compile_definitions(tessaro_common INTERFACE
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_KEYWORDS
    TESSARO_VERSION="${PROJECT_VERSION}")

# The program's own code never turns a char * into a QString unawares. Its libraries link this
# privately; the tests, which write their tables in plain literals, allow the cast instead.
add_library(tessaro_strict_strings INTERFACE)
target_compile_definitions(tessaro_strict_strings INTERFACE QT_NO_CAST_FROM_ASCII)

if(TESSARO_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_compile_options(tessaro_common INTERFACE ${sanitizers})
    target_link_options(tessaro_common INTERFACE ${sanitizers})
endif()

if(TESSARO_FUZZ)
    set(fuzzing -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    target_compile_options(tessaro_common INTERFACE ${fuzzing})
    target_link_options(tessaro_common INTERFACE -fsanitize=address,undefined)
endif()

set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTOUIC ON)
set(CMAKE_AUTORCC ON)
