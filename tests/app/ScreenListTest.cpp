// The screen-sharing choices: the screens in index order (once more with three screens, see
// tests/CMakeLists.txt), the windows of the window system, and when the list refills.
#include "TestRegistry.h"

#include "core/screen/ScreenList.h"
#include "core/screen/ScreenProxy.h"
#include "tool/desktop/DesktopTools.h"
#include "tool/desktop/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {
class ListedWindows : public WindowSystem {
public:
	QList<WindowDescription> windows() override {
		// The ids 7, 9 and 3 are deliberately unsorted, and the second window is minimised, so a
		// test can see both ordering and filtering.
		return {WindowDescription{7, 0, QString("Editor"), "Editor", false},
		        WindowDescription{9, 0, QString("Minimised"), "Editor", true},
		        WindowDescription{3, 0, QString("Browser"), "Browser", false}};
	}
	QImage windowIcon(quint32) override {
		return {};
	}
	QImage windowImage(quint32) override {
		return {};
	}
};

QVariantMap rowOf(const QAbstractItemModel &model, int row) {
	return model.data(model.index(row, 0), Qt::DisplayRole).toMap();
}
} // namespace

class ScreenListTest : public QObject {
	Q_OBJECT
private slots:
	void cleanup() {
		// Takes ListedWindows out again, so that its windows do not show up in later tests.
		DesktopTools::setWindowSystem(nullptr);
	}

	void screensInIndexOrder() {
		ScreenProxy proxy;
		proxy.setMode(ScreenList::SCREENS); // a change of mode fills at once
		const auto screens = QGuiApplication::screens();
		QCOMPARE(proxy.rowCount(), int(screens.size()));
		for (int i = 0; i < screens.size(); ++i) {
			const QVariantMap row = rowOf(proxy, i);
			QCOMPARE(row.value("name").toString(), screens.at(i)->name());
			// The type is checked by itself because toLongLong would also convert an int without
			// complaint.
			QCOMPARE(row.value("screenIndex").typeId(), QMetaType::LongLong);
			QCOMPARE(row.value("screenIndex").toLongLong(), qlonglong(i));
		}
	}

	void sameModeNeitherSignalsNorRefills() {
		ScreenList list;
		list.setMode(ScreenList::SCREENS);
		// The spies are attached after the first setMode, so they count only what the repeated
		// call causes.
		QSignalSpy mode(&list, &ScreenList::modeChanged);
		QSignalSpy reset(&list, &QAbstractItemModel::modelReset);
		list.setMode(ScreenList::SCREENS);
		QCOMPARE(mode.count(), 0);
		QCOMPARE(reset.count(), 0);
	}

	void windowsComeFromTheWindowSystem() {
		DesktopTools::setWindowSystem(std::make_shared<ListedWindows>());
		ScreenProxy proxy;
		QCOMPARE(proxy.rowCount(), 0); // windows wait for the first update
		proxy.update();
		QCOMPARE(proxy.rowCount(), 2);
		// Three windows give two rows: the minimised one is left out, and 7 stays before 3 as
		// listed. Comparing whole maps also rules out extra keys.
		QCOMPARE(rowOf(proxy, 0), (QVariantMap{{"name", "Editor"}, {"windowId", 7u}}));
		QCOMPARE(rowOf(proxy, 1), (QVariantMap{{"name", "Browser"}, {"windowId", 3u}}));
	}

	void dataEdgeCases() {
		ScreenList list;
		list.setMode(ScreenList::SCREENS);
		// Needs at least one screen, as row 0 must exist.
		QVERIFY(list.data(list.index(0), Qt::DisplayRole).isValid());
		QVERIFY(!list.data(list.index(0), Qt::EditRole).isValid());
		// Valid rows run from 0 to rowCount() - 1, so -1 and rowCount() are the nearest rows
		// outside.
		QVERIFY(!list.data(list.index(-1), Qt::DisplayRole).isValid());
		QVERIFY(!list.data(list.index(list.rowCount()), Qt::DisplayRole).isValid());
	}
};

ORVELLE_TEST(ScreenListTest)
#include "ScreenListTest.moc"
