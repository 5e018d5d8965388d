// The main window's heap trim: once frames stop for the idle time, and only with enough free.
#include "ResidentMemory.h"
#include "TestRegistry.h"

#include "app/IdleHeapTrim.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>
#include <cstdlib>
#include <cstring>
#include <vector>

class IdleHeapTrimTest : public QObject {
	Q_OBJECT

private slots:
	// A trim comes once the frames have stopped for the idle time, not while they go on, and
	// one per quiet spell.
	void trimsOnceIdle() {
		QQuickWindow window;
		auto *trim = new IdleHeapTrim(&window);
		// Long beside the frames' spacing: only a stalled event loop would see a pause.
		trim->setIdleMs(1000);
		trim->setThreshold(0);
		QSignalSpy trims(trim, &IdleHeapTrim::trimmed);
		// Nothing drawn, nothing trimmed.
		QTest::qWait(1200);
		QCOMPARE(trims.count(), 0);
		// A frame every 50 ms for 600 ms: never idle.
		for (int i = 0; i < 12; ++i) {
			emit window.frameSwapped();
			QTest::qWait(50);
		}
		QCOMPARE(trims.count(), 0);
		QTRY_COMPARE_WITH_TIMEOUT(trims.count(), 1, 5000);
		QTest::qWait(1200);
		QCOMPARE(trims.count(), 1);
		emit window.frameSwapped();
		QTRY_COMPARE_WITH_TIMEOUT(trims.count(), 2, 5000);
	}

	// With less free than the threshold, the heap is left as it is.
	void notWorthIt() {
		QQuickWindow window;
		auto *trim = new IdleHeapTrim(&window);
		trim->setIdleMs(50);
		const qint64 free = IdleHeapTrim::freeHeapBytes();
		if (free < 0) QSKIP("the allocator does not tell its free memory");
		trim->setThreshold(free + (qint64(1) << 40));
		QSignalSpy trims(trim, &IdleHeapTrim::trimmed);
		emit window.frameSwapped();
		QTest::qWait(300);
		QCOMPARE(trims.count(), 0);
	}

	// Freed pages held by the heap leave the resident figure.
	void givesFreedPagesBack() {
#if !defined(__GLIBC__)
		QSKIP("glibc only");
#else
		QQuickWindow window;
		auto *trim = new IdleHeapTrim(&window);
		trim->setIdleMs(10);
		trim->setThreshold(0);
		QSignalSpy trims(trim, &IdleHeapTrim::trimmed);
		// Blocks below the mapping threshold, touched; every other one freed, so that each freed
		// block lies between two kept ones and the heap keeps its pages.
		std::vector<char *> blocks;
		for (int i = 0; i < 1024; ++i) {
			blocks.push_back(static_cast<char *>(std::malloc(64 * 1024)));
			std::memset(blocks.back(), 1, 64 * 1024);
		}
		for (std::size_t i = 1; i < blocks.size(); i += 2)
			std::free(blocks[i]);
		const qint64 free = IdleHeapTrim::freeHeapBytes();
		QVERIFY2(free >= 24 * 1024 * 1024, qPrintable(QString::number(free)));
		const long before = residentKb();
		emit window.frameSwapped();
		QTRY_COMPARE_WITH_TIMEOUT(trims.count(), 1, 2000);
		const long after = residentKb();
		QVERIFY2(before - after >= 16 * 1024, qPrintable(QStringLiteral("%1 -> %2 kB").arg(before).arg(after)));
		for (std::size_t i = 0; i < blocks.size(); i += 2)
			std::free(blocks[i]);
#endif
	}
};

ORVELLE_TEST(IdleHeapTrimTest)
#include "IdleHeapTrimTest.moc"
