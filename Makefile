# make run      — install what is missing, configure, build and start Orvelle
# make test     — the same, then run the whole test suite
# make demo     — the program's test build against a local fake of the service with a demo team
#                 and simulated SIP peers (build/demo holds its data; DEMO_KEEP=1 keeps it;
#                 DEMO_ARGS=--driver shows the test driver's lines)
# make screenshots — the end-to-end test's day once more, its pictures of the main layout, the calls
#                 window in a call and a team room copied to docs/screenshots/ (the README's)
# make package  — build, then make the Debian package (build/orvelle_<version>_<arch>.deb)
# make bench    — build the benchmarks optimised (build-bench/) and print figures and ratios; the
#                 build's own time: scripts/build-time.sh (a fresh clone, an empty compiler cache)
# make sanitize — the suite under ASan/UBSan (build-asan/), then the in-process test groups (tool,
#                 tool_base, platform, view, app, app_startup, model, core, service) under TSan (build-tsan/),
#                 each group's entries picked by its label
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps configure build run test demo screenshots package bench sanitize clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_ARGS)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/orvelle

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The demo service starts the program and ends with it; the private session bus carries a Secret
# Service of the demo's own (its keyring under the demo folder), not the desktop's.
DEMO_DIR ?= $(BUILD_DIR)/demo
# --driver shows the test driver's lines on the console; --call-in <seconds> times Omar's call.
DEMO_ARGS ?=

# A demo running in DEMO_DIR already is found and left as it is (scripts/demo.sh).
demo: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target orvelle_demo_service tst_app_program
	DEMO_KEEP=$(DEMO_KEEP) bash scripts/demo.sh $(BUILD_DIR) $(DEMO_DIR) $(DEMO_ARGS)

# Each picture stays under 300 kB, so that the README loads quickly.
SHOT_DIR ?= $(BUILD_DIR)/e2e-shots
SCREENSHOTS := main-window calls-window team-chat

screenshots: configure
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tst_app_instance
	rm -rf $(SHOT_DIR)
	cd $(BUILD_DIR) && ORVELLE_SHOT_DIR=$(abspath $(SHOT_DIR)) ctest --output-on-failure -R '^app_e2e_xvfb$$'
	mkdir -p docs/screenshots
	for name in $(SCREENSHOTS); do \
	  size=$$(stat -c %s $(SHOT_DIR)/e2e-$$name.png) || exit 1; \
	  if [ $$size -ge 307200 ]; then echo "$$name.png is $$size bytes, over 300 kB"; exit 1; fi; \
	  cp $(SHOT_DIR)/e2e-$$name.png docs/screenshots/$$name.png; \
	done

package: build
	cd $(BUILD_DIR) && cpack -G DEB

BENCH_DIR ?= build-bench
BENCH_ARGS ?=

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BENCH_DIR) -j $(JOBS) --target bench_bridge bench_lists bench_text bench_journal bench_messaging bench_sms \
	  bench_startup bench_signedin bench_session
	$(BENCH_DIR)/bench/bench_bridge $(BENCH_ARGS)
	$(BENCH_DIR)/bench/bench_lists $(BENCH_ARGS)
	$(BENCH_DIR)/bench/bench_text $(BENCH_ARGS)
	$(BENCH_DIR)/bench/bench_journal $(BENCH_ARGS)
	$(BENCH_DIR)/bench/bench_messaging $(BENCH_ARGS)
	$(BENCH_DIR)/bench/bench_sms $(BENCH_ARGS)
	xvfb-run -a -s "-screen 0 1920x1080x24" $(BENCH_DIR)/bench/bench_startup
	xvfb-run -a -s "-screen 0 1920x1080x24" $(BENCH_DIR)/bench/bench_signedin
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bench/bench_session

# Qt comes from Debian without instrumentation, and its mutexes are futexes the thread sanitizer
# cannot see: ignore_noninstrumented_modules drops the memory accesses uninstrumented libraries
# make through intercepted calls (their allocations, frees and copies of the events and arguments
# their queues hand between threads) and keeps their synchronisation and every access of ours.
# tests/tsan.supp holds what is left that is Qt's or a system library's own, each with its reason;
# tests/lsan.supp the same for leaks.
# Test classes that start a child process (the CardDAV and directory servers, the codec packer, the
# private session bus) do not run under the thread sanitizer: Qt forks a process that already runs
# threads, after which the sanitizer cannot follow the next thread it starts. die_after_fork=0
# would only let the run go on blind, so those classes are skipped there (marked with
# ORVELLE_TEST_STARTING_PROCESSES) and run under ASan/UBSan only.
# Without a session bus libdbus forks the program to auto-launch one (dbus-launch). The sanitizer
# runtimes of GCC 12 are not fork-safe: a child forked while another thread holds their allocator's
# lock spins on it for ever, and the program waiting for it never goes on. The sanitized runs name
# a session bus that is not there, so that connecting fails at once, as it does with no bus at all,
# without a fork; the tests that need a bus start their own (dbus-run-session) and override it.
SANITIZE_NO_BUS = DBUS_SESSION_BUS_ADDRESS=unix:path=$(CURDIR)/no-session-bus
# GCC 12's leak check reads the two words before a thread's dynamic TLS block as a size and a start
# when the block lies 16 bytes into a page (a layout glibc no longer uses), and its tracer crashes
# scanning that range: now and then a passing run ended "LeakSanitizer has encountered a fatal
# error". The blocks are not followed (intercept_tls_get_addr=0); a root left out can only add a
# report, never hide one.
ASAN_RUN_OPTIONS = detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0
ASAN_DIR ?= build-asan
TSAN_DIR ?= build-tsan
TSAN_TESTS ?= tool tool_base platform view app app_startup model core service
empty :=
space := $(empty) $(empty)

sanitize: deps
	cmake -S . -B $(ASAN_DIR) -G Ninja -DORVELLE_SANITIZE=address,undefined -DORVELLE_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(ASAN_DIR) -j $(JOBS)
	cd $(ASAN_DIR) && $(SANITIZE_NO_BUS) \
	  ASAN_OPTIONS=$(ASAN_RUN_OPTIONS) \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(TSAN_DIR) -G Ninja -DORVELLE_SANITIZE=thread -DORVELLE_BUILD_BENCH=OFF $(CMAKE_ARGS)
	cmake --build $(TSAN_DIR) -j $(JOBS) $(addprefix --target tst_,$(TSAN_TESTS))
	cd $(TSAN_DIR) && $(SANITIZE_NO_BUS) \
	  TSAN_OPTIONS="suppressions=$(CURDIR)/tests/tsan.supp ignore_noninstrumented_modules=1 halt_on_error=1 second_deadlock_stack=1" \
	  ctest --output-on-failure -j $(JOBS) -L '^($(subst $(space),|,$(strip $(TSAN_TESTS))))$$'

clean:
	rm -rf $(BUILD_DIR) $(BENCH_DIR) $(ASAN_DIR) $(TSAN_DIR)
