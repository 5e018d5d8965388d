// What a started process tells the start-up benchmark, on its standard output, one line each:
// "mark <stage> <steady-clock ns>", then "rss <kB>" once it has settled; then it quits.
// Shared by the bare window and the program, so that both are seen the same way.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <functional>

class QQuickWindow;
class QString;

namespace StartupProbe {
// Nanoseconds on the steady clock, the one the benchmark launched us by.
qint64 now();
void printMark(const QByteArray &stage, qint64 ns);
// "memory <stage> <resident kB> <anonymous kB> <malloc heap in use kB>": where resident memory
// stands at a stage; the anonymous part less the heap is mostly the script engine's own pages and
// the renderer's buffers.
void printMemory(const QByteArray &stage);
// Marks "first frame" when window has drawn a frame that shows what ready() waits for (checked
// before each frame is prepared), then lets the process settle, prints its resident memory and
// quits. Gives up with exit code 2 when nothing is drawn in time.
void watch(QQuickWindow *window, std::function<bool()> ready);
// Calls done, on window's thread, with the time of the first frame window swaps once ready()
// holds before a frame is prepared, and asks for that frame.
void whenDrawn(QQuickWindow *window, std::function<bool()> ready, std::function<void(qint64)> done);

// The object name of the page the main window's stack shows ("" for none).
QString pageName(QQuickWindow *window);

// What a benchmark reads back from a probed process's standard output.
struct Report {
	QMap<QByteArray, qint64> marksNs; // stage -> steady-clock ns
	double rssKb = -1;
	// stage -> resident, anonymous and malloc heap kB, in the order printed
	QList<QPair<QByteArray, QList<double>>> memoryKb;
};
Report read(const QByteArray &output);
// The middle of the runs' values (the mean of the two middle ones for an even count); -1 for none.
double median(QList<double> values);
} // namespace StartupProbe
