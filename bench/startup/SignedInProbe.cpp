// The program's hooks in its signed-in memory benchmark build. It signs in from the service's
// sign-in page to the benchmark's fake service, waits until the team and the rooms have come
// through the messaging channel, then opens every room in turn with its conversation shown, as the
// messaging page does, so that each room's history comes through the channel too. Once the last
// room's history is in, it shows each tab's page in turn, twice (see Pages), then once a frame of
// the main page is drawn, it settles, prints its resident memory and quits (StartupProbe). Marks on
// the way: "sign-in sent", "directory loaded", "messages loaded", and for each show of a page
// "page <name> <first|again> click" and "... drawn" (its first frame).
//
// With ORVELLE_BENCH_RESTORE set it signs in no more: the keychain holds the session a walk left,
// and the first frame of the restored main page is the figure.
//
// ORVELLE_BENCH_SHOT_DIR, when set, gets a picture of the window at each page's first show.
//
// ORVELLE_BENCH_EMAIL and ORVELLE_BENCH_PASSWORD sign in (remembered with ORVELLE_BENCH_REMEMBER);
// ORVELLE_BENCH_DIRECTORY ("<members> <rooms> <messages per room>") says what the fake holds, hence when everything is
// loaded.
#include "ProgramTestHooks.h"
#include "ProgramTestService.h"
#include "RestoreProbe.h"
#include "StartupProbe.h"

#include "app/App.h"
#include "app/StartupTimeline.h"
#include "service/Tovik7Service.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <cstdio>
#include <iterator>

namespace {
// The whole walk, sign-in included, on a loaded machine.
constexpr int GiveUpMs = 300000;
// Between two tab clicks, as a user's are apart: what a show queued for later is done by then.
constexpr int ClickGapMs = 300;

// The main layout's tabs, each shown from the one before; the layout starts on the first. One row
// per page: its name in the figures, its tab and the page's object name.
struct Page {
	const char *name;
	int tab;
	const char *objectName;
};
const Page Pages[] = {
    {"team chat", 1, "messagingPage"},  {"SMS", 2, "messagingPage"},     {"social", 3, "socialPage"},
    {"contacts", 4, "contactsPage"},    {"settings", 5, "settingsPage"}, {"live chat", 6, "liveChatPage"},
    {"assistant", 7, "supervisorPage"}, {"calls", 0, "callsPage"},
};
constexpr int Rounds = 2;

using StartupProbe::pageName;

class SignedInWalk : public QObject {
public:
	SignedInWalk(QQuickWindow *window, Tovik7Service *service) : QObject(window), mWindow(window), mService(service) {
		const QStringList directory = qEnvironmentVariable("ORVELLE_BENCH_DIRECTORY").split(' ');
		mMembers = directory.value(0).toInt();
		mRoomCount = directory.value(1).toInt();
		mMessagesPerRoom = directory.value(2).toInt();
		connect(window, &QQuickWindow::afterAnimating, this, &SignedInWalk::signInFromPage);
		connect(service, &Tovik7Service::changed, this, &SignedInWalk::advance);
		QTimer::singleShot(GiveUpMs, this, [this] {
			if (mStage == Stage::Done) return;
			std::fprintf(stderr,
			             "signed-in walk stuck at stage %d, room %lld of %lld, error \"%s\", open \"%s\" with %lld "
			             "messages, history %s, %s\n",
			             int(mStage), static_cast<long long>(mNext), static_cast<long long>(mRooms.size()),
			             qPrintable(mService->property("error").toString()),
			             qPrintable(mService->property("activeTarget").toString()),
			             static_cast<long long>(mService->messages().size()),
			             mService->property("historyReady").toBool() ? "ready" : "not ready",
			             mService->isConnected() ? "connected" : "not connected");
			QCoreApplication::exit(2);
		});
	}

private:
	enum class Stage { SignInPage, SigningIn, Rooms, Pages, Done };

	// As a user would: once the sign-in page is on screen.
	void signInFromPage() {
		if (mStage != Stage::SignInPage || pageName(mWindow) != QLatin1String("tovik7LoginPage")) return;
		mStage = Stage::SigningIn;
		disconnect(mWindow, &QQuickWindow::afterAnimating, this, &SignedInWalk::signInFromPage);
		StartupProbe::printMark("sign-in sent", StartupProbe::now());
		mService->signIn(qEnvironmentVariable("ORVELLE_BENCH_EMAIL"), qEnvironmentVariable("ORVELLE_BENCH_PASSWORD"),
		                 qEnvironmentVariableIsSet("ORVELLE_BENCH_REMEMBER"));
	}

	void advance() {
		if (mStage == Stage::SigningIn && directoryLoaded()) {
			StartupProbe::printMark("directory loaded", StartupProbe::now());
			StartupProbe::printMemory("directory loaded");
			for (const QVariant &room : mService->rooms())
				mRooms << qMakePair(room.toMap().value("id").toString(), room.toMap().value("name").toString());
			mStage = Stage::Rooms;
			mService->setConversationVisible(true);
			openNextRoom();
		} else if (mStage == Stage::Rooms && !mOpening && roomLoaded()) {
			openNextRoom();
		}
	}

	bool directoryLoaded() const {
		return mService->property("signedIn").toBool() && mService->isConnected() &&
		       mService->users().size() >= mMembers && mService->rooms().size() >= mRoomCount;
	}

	bool roomLoaded() const {
		return mService->property("historyReady").toBool() &&
		       mService->property("activeTarget").toString() == mRooms.value(mNext - 1).first &&
		       mService->messages().size() >= mMessagesPerRoom;
	}

	// Out of the change handler that saw the room loaded: opening the next one changes again.
	void openNextRoom() {
		mOpening = true;
		QMetaObject::invokeMethod(
		    this,
		    [this] {
			    mOpening = false;
			    if (mNext < mRooms.size()) {
				    const auto &[id, title] = mRooms.at(mNext++);
				    mService->openRoom(id, title);
				    return;
			    }
			    mStage = Stage::Pages;
			    StartupProbe::printMark("messages loaded", StartupProbe::now());
			    // A figure taken beside a failure (no keychain, a lost channel) would mislead.
			    const QString error = mService->property("error").toString();
			    if (!error.isEmpty()) {
				    std::fprintf(stderr, "the service shows an error: %s\n", qPrintable(error));
				    QCoreApplication::exit(3);
				    return;
			    }
			    QTimer::singleShot(ClickGapMs, this, &SignedInWalk::showNextPage);
		    },
		    Qt::QueuedConnection);
	}

	// Clicks the next tab, as the sidebar does, and marks the first frame that shows its page.
	void showNextPage() {
		// Where memory stands once the last show (or the rooms' loading) has settled.
		StartupProbe::printMemory(mLastShow);
		const qsizetype count = std::size(Pages);
		if (mShows == Rounds * count) {
			mStage = Stage::Done;
			StartupProbe::watch(mWindow, [window = mWindow] { return pageName(window) == QLatin1String("mainPage"); });
			mWindow->update();
			return;
		}
		const Page &page = Pages[mShows++ % count];
		QVariant layoutValue;
		QMetaObject::invokeMethod(mWindow, "mainLayout", Q_RETURN_ARG(QVariant, layoutValue));
		auto *layout = layoutValue.value<QObject *>();
		if (!layout) {
			std::fprintf(stderr, "no main layout\n");
			QCoreApplication::exit(2);
			return;
		}
		// The layout starts on the first page: its later shows are all shows again.
		if (mShown.isEmpty()) mShown << QByteArray(Pages[count - 1].name);
		const QByteArray stage = QByteArray("page ") + page.name + (mShown.contains(page.name) ? " again" : " first");
		mShown << QByteArray(page.name);
		StartupProbe::printMark(stage + " click", StartupProbe::now());
		mLastShow = stage;
		layout->setProperty("currentTab", page.tab);
		// A page may be made by its first show.
		auto *item = layout->findChild<QQuickItem *>(QLatin1String(page.objectName));
		if (!item) {
			std::fprintf(stderr, "no page %s on the main layout\n", page.objectName);
			QCoreApplication::exit(2);
			return;
		}
		StartupProbe::whenDrawn(
		    mWindow,
		    [layout = QPointer<QObject>(layout), item = QPointer<QQuickItem>(item), tab = page.tab] {
			    return layout && item && layout->property("currentTab").toInt() == tab && item->isVisible();
		    },
		    [this, stage, name = QByteArray(page.name), firstRound = mShows <= count](qint64 at) {
			    StartupProbe::printMark(stage + " drawn", at);
			    // Pictures of the pages as the walk first shows them, after the figure is taken.
			    const QString shots = qEnvironmentVariable("ORVELLE_BENCH_SHOT_DIR");
			    if (!shots.isEmpty() && firstRound)
				    mWindow->grabWindow().save(
				        QDir(shots).filePath(QString::fromUtf8(name).replace(' ', '-') + ".png"));
			    QTimer::singleShot(ClickGapMs, this, &SignedInWalk::showNextPage);
		    });
	}

	QQuickWindow *mWindow;
	Tovik7Service *mService;
	int mMembers = 0, mRoomCount = 0, mMessagesPerRoom = 0;
	Stage mStage = Stage::SignInPage;
	// Id and title of each room, in the order of the list.
	QList<QPair<QString, QString>> mRooms;
	qsizetype mNext = 0;
	bool mOpening = false;
	// Pages shown so far, by name, and the count of shows.
	QSet<QByteArray> mShown;
	qsizetype mShows = 0;
	QByteArray mLastShow = "messages loaded";
};
} // namespace

void ProgramTestHooks::install(App &app) {
	StartupProbe::printMark("application", StartupProbe::now());
	ProgramTestService::install();
	if (qEnvironmentVariableIsSet("ORVELLE_BENCH_RESTORE")) {
		QObject::connect(&app, &App::mainWindowChanged, &app, [&app] {
			QQuickWindow *window = app.getMainWindow();
			const int type = qmlTypeId("Kestrova", 1, 0, "Tovik7");
			if (auto *service = window ? app.getEngine()->singletonInstance<Tovik7Service *>(type) : nullptr)
				RestoreProbe::watch(window, service);
		});
		QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, [] {
			for (const auto &[stage, ns] : StartupTimeline::marks())
				StartupProbe::printMark(stage, ns);
		});
		return;
	}
	QObject::connect(&app, &App::mainWindowChanged, &app, [&app, walking = false]() mutable {
		QQuickWindow *window = app.getMainWindow();
		if (!window || walking) return;
		walking = true;
		const int type = qmlTypeId("Kestrova", 1, 0, "Tovik7");
		auto *service = app.getEngine()->singletonInstance<Tovik7Service *>(type);
		if (!service) {
			std::fprintf(stderr, "no Tovik7 service\n");
			QCoreApplication::exit(2);
			return;
		}
		new SignedInWalk(window, service);
	});
}
