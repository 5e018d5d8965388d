/*
 * Times a Qt Quick window's first useful frame inside the started process and prints it, with
 * memory figures, as text lines that read() parses back on the benchmark's side. Marks are raw
 * steady-clock values, so the launcher can subtract its own start time. Both watchers arm on the
 * GUI thread once ready() holds, take the time at the next swap, and queue the rest back to the
 * GUI thread; watch() then quits the process, whenDrawn() only calls back.
 */
#include "StartupProbe.h"

#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <memory>

namespace {
// Idle time after the first frame before the memory is read: what start-up left behind, with
// the work it queued for later done.
constexpr int SettleMs = 1000;
constexpr int GiveUpMs = 60000;

// A field of /proc/self/smaps_rollup, in kB.
long rollupKb(const QByteArray &rollup, const char *field) {
	// "Anonymous:   5120 kB" gives 5120; an empty rollup, as after a failed open, gives -1.
	for (const QByteArray &line : rollup.split('\n'))
		if (line.startsWith(field)) return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
	return -1;
}
} // namespace

void StartupProbe::printMemory(const QByteArray &stage) {
	QFile file(QStringLiteral("/proc/self/smaps_rollup"));
	const QByteArray rollup = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
	// Blocks that malloc maps on their own count in hblkhd, not in uordblks, hence the sum.
	const struct mallinfo2 heap = mallinfo2();
	std::printf("memory %s %ld %ld %ld\n", stage.constData(), residentKb(), rollupKb(rollup, "Anonymous:"),
	            static_cast<long>((heap.uordblks + heap.hblkhd) / 1024));
	std::fflush(stdout);
}

qint64 StartupProbe::now() {
	return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
	    .count();
}

void StartupProbe::printMark(const QByteArray &stage, qint64 ns) {
	std::printf("mark %s %lld\n", stage.constData(), static_cast<long long>(ns));
	std::fflush(stdout);
}

void StartupProbe::watch(QQuickWindow *window, std::function<bool()> ready) {
	struct State {
		std::atomic<bool> armed{false};
		std::atomic<bool> drawn{false};
	};
	// Shared because the callbacks outlive this call, and atomic because the render thread may
	// read what the GUI thread sets.
	const auto state = std::make_shared<State>();
	// GUI thread, before the frame is synchronised: what it shows is in the frame that follows.
	QObject::connect(window, &QQuickWindow::afterAnimating, window, [state, ready] {
		if (!state->armed && ready()) state->armed = true;
	});
	// The render thread under the threaded render loop: only the time is taken there.
	QObject::connect(
	    window, &QQuickWindow::frameSwapped, window,
	    [state, window] {
		    // Swaps before arming return without touching drawn, so the exchange lets through just
		    // the first armed one.
		    if (!state->armed || state->drawn.exchange(true)) return;
		    printMark("first frame", now());
		    QMetaObject::invokeMethod(
		        window,
		        [] {
			        QTimer::singleShot(SettleMs, qApp, [] {
				        printMemory("settled");
				        std::printf("rss %ld\n", residentKb());
				        std::fflush(stdout);
				        QCoreApplication::quit();
			        });
		        },
		        Qt::QueuedConnection);
	    },
	    Qt::DirectConnection);
	QTimer::singleShot(GiveUpMs, qApp, [state] {
		if (state->drawn) return;
		std::fprintf(stderr, "no frame drawn in %d ms\n", GiveUpMs);
		QCoreApplication::exit(2);
	});
}

void StartupProbe::whenDrawn(QQuickWindow *window, std::function<bool()> ready, std::function<void(qint64)> done) {
	// Owns the connections: gone with the answer.
	auto *context = new QObject(window);
	// Same two flags as in watch(), but with no time limit: done is never called if ready() never
	// holds.
	const auto armed = std::make_shared<std::atomic<bool>>(false);
	const auto drawn = std::make_shared<std::atomic<bool>>(false);
	QObject::connect(window, &QQuickWindow::afterAnimating, context, [armed, ready] {
		if (!*armed && ready()) *armed = true;
	});
	QObject::connect(
	    window, &QQuickWindow::frameSwapped, context,
	    [armed, drawn, context, done] {
		    if (!*armed || drawn->exchange(true)) return;
		    const qint64 at = now();
		    // The time is already taken, so waiting in the event queue does not add to it.
		    QMetaObject::invokeMethod(
		        context,
		        [context, done, at] {
			        context->deleteLater();
			        done(at);
		        },
		        Qt::QueuedConnection);
	    },
	    Qt::DirectConnection);
	// An idle window may draw nothing more, and then neither signal would come.
	window->update();
}

QString StartupProbe::pageName(QQuickWindow *window) {
	QVariant page;
	QMetaObject::invokeMethod(window, "currentPageName", Q_RETURN_ARG(QVariant, page));
	return page.toString();
}

StartupProbe::Report StartupProbe::read(const QByteArray &output) {
	Report report;
	for (const QByteArray &line : output.split('\n')) {
		const QList<QByteArray> words = line.split(' ');
		// Stage names may hold spaces: "mark first frame 12500" gives stage "first frame" and
		// 12500. A repeated stage keeps its last time.
		if (words.value(0) == "mark" && words.size() >= 3)
			report.marksNs[words.mid(1, words.size() - 2).join(' ')] = words.last().toLongLong();
		else if (words.value(0) == "memory" && words.size() >= 5) {
			QList<double> kb;
			for (const QByteArray &word : words.mid(words.size() - 3))
				kb << word.toDouble();
			report.memoryKb << qMakePair(words.mid(1, words.size() - 4).join(' '), kb);
		} else if (words.value(0) == "rss")
			report.rssKb = words.value(1).toDouble();
	}
	return report;
}

double StartupProbe::median(QList<double> values) {
	if (values.isEmpty()) return -1;
	std::sort(values.begin(), values.end());
	const qsizetype middle = values.size() / 2;
	// 4, 1, 3, 2 sort to 1, 2, 3, 4; middle is 2, so the result is (2 + 3) / 2 = 2.5.
	return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
