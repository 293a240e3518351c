# Flags every target of the project shares: strict warnings, and the sanitizers
# when the test build asks for them (AddressSanitizer with UndefinedBehavior-
# Sanitizer, or on its own build ThreadSanitizer).
add_library(quell_flags INTERFACE)
target_compile_options(quell_flags INTERFACE -Wall -Wextra -Werror)
if(QUELL_SANITIZE)
  set(quell_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  # A little optimisation keeps every report exact and makes the whole-game
  # runs several times faster.
  target_compile_options(quell_flags INTERFACE ${quell_sanitizers} -O1)
  target_link_options(quell_flags INTERFACE ${quell_sanitizers})
endif()
if(QUELL_TSAN)
  if(QUELL_SANITIZE)
    message(FATAL_ERROR "QUELL_TSAN and QUELL_SANITIZE are separate builds: turn one off")
  endif()
  # Optimised a little: a thread-sanitized frame costs several plain ones.
  set(quell_tsan -fsanitize=thread -fno-omit-frame-pointer)
  target_compile_options(quell_flags INTERFACE ${quell_tsan} -O1)
  target_link_options(quell_flags INTERFACE ${quell_tsan})
endif()
