# Generates the shipped sounds with sox into a package data folder:
#   tovik7/ringtones/<file>.wav and tovik7/ringtones/catalog.json (name, path, sha256 of each),
#   sounds/kestrova/ring.wav (the core's ring when none is set: the same bytes as the first
#   ringtone, so the chooser recognises it) and sounds/kestrova/incoming_chat.wav.
# Usage: cmake -DSOX=<sox> -DOUTPUT_DIR=<package data folder> -P generate-ringtones.cmake
#
# Mono 16 kHz 16-bit WAVs of 1 to 3 s. "-R" seeds sox's random generator (the plucked strings)
# and "-D" turns dithering off, so the same sox gives the same bytes and the same digests.
cmake_minimum_required(VERSION 3.25)

if(NOT SOX OR NOT OUTPUT_DIR)
  message(FATAL_ERROR "Usage: cmake -DSOX=<sox> -DOUTPUT_DIR=<folder> -P generate-ringtones.cmake")
endif()

# Each sound: file, shown name, then sox effect chains (":" plays one chain after the other).
set(ringtones
  "orvelle.wav|Orvelle|synth 0.4 sine 440 synth 0.4 sine mix 480 fade q 0.02 0.4 0.05 norm -3 pad 0 0.2 repeat 2"
  "chime.wav|Chime|synth 0.35 sine 1319 fade q 0 0.35 0.3 norm -4 : synth 0.35 sine 1047 fade q 0 0.35 0.3 norm -4 : synth 0.8 sine 784 fade q 0 0.8 0.7 norm -4"
  "marimba.wav|Marimba|synth 0.2 pluck 523.25 norm -3 : synth 0.2 pluck 659.25 norm -3 : synth 0.2 pluck 783.99 norm -3 : synth 0.6 pluck 1046.5 norm -3 pad 0 0.3"
  "pulse.wav|Pulse|synth 0.12 square 1000 fade q 0.005 0.12 0.01 vol 0.3 pad 0 0.08 repeat 3 pad 0 0.6 repeat 1"
  "bells.wav|Bells|synth 1.4 sine 880 synth 1.4 sine mix 1320 synth 1.4 sine mix 1760 fade q 0 1.4 1.3 norm -4 : synth 1.2 sine 660 synth 1.2 sine mix 990 synth 1.2 sine mix 1320 fade q 0 1.2 1.1 norm -4")
set(chat_sound "synth 0.12 sine 1568 fade q 0 0.12 0.08 norm -6 : synth 0.25 sine 2093 fade q 0 0.25 0.22 norm -6")

set(ringtone_dir "${OUTPUT_DIR}/tovik7/ringtones")
set(sound_dir "${OUTPUT_DIR}/sounds/kestrova")
file(REMOVE_RECURSE "${ringtone_dir}")
file(MAKE_DIRECTORY "${ringtone_dir}" "${sound_dir}")

function(generate_sound target chains)
  separate_arguments(effects UNIX_COMMAND "${chains}")
  execute_process(
    COMMAND "${SOX}" -R -D -V1 -n -r 16000 -b 16 -c 1 "${target}" ${effects}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "sox could not make ${target}: ${errors}")
  endif()
endfunction()

set(entries)
foreach(row IN LISTS ringtones)
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 file_name)
  list(GET fields 1 name)
  list(GET fields 2 chains)
  generate_sound("${ringtone_dir}/${file_name}" "${chains}")
  file(SHA256 "${ringtone_dir}/${file_name}" digest)
  list(APPEND entries
    "  {\"name\": \"${name}\", \"path\": \"tovik7/ringtones/${file_name}\", \"sha256\": \"${digest}\"}")
endforeach()
list(JOIN entries ",\n" body)
file(WRITE "${ringtone_dir}/catalog.json" "[\n${body}\n]\n")

list(GET ringtones 0 first)
string(REPLACE "|" ";" first "${first}")
list(GET first 0 first_file)
file(COPY_FILE "${ringtone_dir}/${first_file}" "${sound_dir}/ring.wav")
generate_sound("${sound_dir}/incoming_chat.wav" "${chat_sound}")
