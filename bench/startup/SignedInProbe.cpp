// The program's hooks in its signed-in memory benchmark build. It signs in from the service's
// sign-in page to the benchmark's fake service, waits until the team and the rooms have come
// through the messaging channel, then opens every room in turn with its conversation shown, as the
// messaging page does, so that each room's history comes through the channel too. Once the last
// room's history is in and a frame of the main page is drawn, it settles, prints its resident
// memory and quits (StartupProbe). Marks on the way: "sign-in sent", "directory loaded",
// "messages loaded".
//
// ORVELLE_BENCH_EMAIL and ORVELLE_BENCH_PASSWORD sign in; ORVELLE_BENCH_DIRECTORY ("<members>
// <rooms> <messages per room>") says what the fake holds, hence when everything is loaded.
#include "ProgramTestHooks.h"
#include "ProgramTestService.h"
#include "StartupProbe.h"

#include "app/App.h"
#include "service/Tovik7Service.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

namespace {
// The whole walk, sign-in included, on a loaded machine.
constexpr int GiveUpMs = 300000;

QString pageName(QQuickWindow *window) {
	QVariant page;
	QMetaObject::invokeMethod(window, "currentPageName", Q_RETURN_ARG(QVariant, page));
	return page.toString();
}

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
			std::fprintf(stderr, "signed-in walk stuck at stage %d, room %lld of %lld, error \"%s\"\n", int(mStage),
			             static_cast<long long>(mNext), static_cast<long long>(mRooms.size()),
			             qPrintable(mService->property("error").toString()));
			QCoreApplication::exit(2);
		});
	}

private:
	enum class Stage { SignInPage, SigningIn, Rooms, Done };

	// As a user would: once the sign-in page is on screen.
	void signInFromPage() {
		if (mStage != Stage::SignInPage || pageName(mWindow) != QLatin1String("tovik7LoginPage")) return;
		mStage = Stage::SigningIn;
		disconnect(mWindow, &QQuickWindow::afterAnimating, this, &SignedInWalk::signInFromPage);
		StartupProbe::printMark("sign-in sent", StartupProbe::now());
		mService->signIn(qEnvironmentVariable("ORVELLE_BENCH_EMAIL"), qEnvironmentVariable("ORVELLE_BENCH_PASSWORD"),
		                 false);
	}

	void advance() {
		if (mStage == Stage::SigningIn && directoryLoaded()) {
			StartupProbe::printMark("directory loaded", StartupProbe::now());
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
			    mStage = Stage::Done;
			    StartupProbe::printMark("messages loaded", StartupProbe::now());
			    // A figure taken beside a failure (no keychain, a lost channel) would mislead.
			    const QString error = mService->property("error").toString();
			    if (!error.isEmpty()) {
				    std::fprintf(stderr, "the service shows an error: %s\n", qPrintable(error));
				    QCoreApplication::exit(3);
				    return;
			    }
			    StartupProbe::watch(mWindow,
			                        [window = mWindow] { return pageName(window) == QLatin1String("mainPage"); });
			    mWindow->update();
		    },
		    Qt::QueuedConnection);
	}

	QQuickWindow *mWindow;
	Tovik7Service *mService;
	int mMembers = 0, mRoomCount = 0, mMessagesPerRoom = 0;
	Stage mStage = Stage::SignInPage;
	// Id and title of each room, in the order of the list.
	QList<QPair<QString, QString>> mRooms;
	qsizetype mNext = 0;
	bool mOpening = false;
};
} // namespace

void ProgramTestHooks::install(App &app) {
	StartupProbe::printMark("application", StartupProbe::now());
	ProgramTestService::install();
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
