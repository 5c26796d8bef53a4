# Cross-compiling for the box: 32-bit ARM, hard float, with Debian's
# arm-linux-gnueabihf compiler. STB_ARMHF_ROOT is a Debian armhf root that
# holds the target's Python headers (scripts/armhf makes one).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)

set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)

# Toolchain files are read again for every try_compile: pass the root on.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES STB_ARMHF_ROOT)
if(NOT STB_ARMHF_ROOT)
  message(FATAL_ERROR "STB_ARMHF_ROOT must name the armhf root")
endif()

# The compiler's own C and C++ headers come first; the root only adds what
# they lack, such as <arm-linux-gnueabihf/python3.13/pyconfig.h>.
set(CMAKE_CXX_FLAGS_INIT "-idirafter ${STB_ARMHF_ROOT}/usr/include")

set(CMAKE_FIND_ROOT_PATH /usr/arm-linux-gnueabihf ${STB_ARMHF_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
