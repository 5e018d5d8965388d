// Helpers of the chat model tests: Ann's account on the driver's core, rooms of every kind, models
// made and released in the core thread, and a second core (Bob's) that the test turns by hand.
#pragma once

#include "BusTestSupport.h"

#include "app/utils/Utils.h"
#include "model/chat/ChatModel.h"

#include <kestrova/conference_params.h>

namespace orvelle::test {

inline std::shared_ptr<kestrova::ConferenceParams> chatRoomParams(kestrova::ChatParams::Backend backend, bool group,
                                                                  bool ephemeral = false) {
	auto params = std::make_shared<kestrova::ConferenceParams>();
	params->enableChat(true);
	params->enableGroup(group);
	params->setSubject("Team");
	params->getChatParams()->setBackend(backend);
	if (!ephemeral) params->getChatParams()->deactivateEphemeral();
	return params;
}

inline std::list<std::shared_ptr<const kestrova::Address>> addressList(const QStringList &texts) {
	std::list<std::shared_ptr<const kestrova::Address>> result;
	for (const QString &text : texts)
		result.push_back(text.isEmpty() ? nullptr : kestrova::Address::parse(text.toStdString()));
	return result;
}

inline QStringList participantUris(const std::shared_ptr<kestrova::ChatRoom> &room) {
	QStringList result;
	for (const auto &participant : room->getParticipants())
		result << uri(participant->getAddress());
	return result;
}

// A model registered on its object, made in the core thread; release() detaches and drops it there.
template <class Model, class Object> std::shared_ptr<Model> makeListeningModel(const std::shared_ptr<Object> &object) {
	return inCore<std::shared_ptr<Model>>([&] {
		auto model = Utils::makeQObject_ptr<Model>(object);
		model->setSelf(model);
		return model;
	});
}
template <class Model> void releaseModel(std::shared_ptr<Model> &model) {
	runInCoreThread([&] {
		if (model) model->onRemoveListener();
		model.reset();
	});
}

// The driver's core with Ann's account (the default one, with a conference factory); it watches
// the thread checks from its start.
class ChatFixture {
public:
	ChatFixture() {
		mDriver.start();
		const auto core = mDriver.core();
		runInCoreThread([&] {
			auto params = core->createAccountParams();
			params->setIdentityAddress(kestrova::Address::parse("sip:ann@example.org"));
			params->enableRegister(false);
			params->setConferenceFactoryUri("sip:factory@conference.example.org");
			auto account = core->createAccount(params);
			core->addAccount(account);
			core->setDefaultAccount(account);
		});
		mDriver.pump();
	}
	~ChatFixture() {
		runInCoreThread([this] {
			if (mBob) mBob->stop();
			mBob.reset();
		});
	}

	DriverFixture &driver() {
		return mDriver;
	}
	// Critical lines of the thread checks so far: a model made or released in the wrong thread.
	int threadCheckFailures() const {
		return mCapture.count(QtCriticalMsg, "Not processing in Kestrova thread");
	}
	std::shared_ptr<kestrova::Core> ann() const {
		return mDriver.core();
	}
	// Bob's core, started in the core thread over a folder of its own.
	std::shared_ptr<kestrova::Core> bob() {
		if (mBob) return mBob;
		runInCoreThread([this] {
			const QString folder = mDriver.path("bob");
			QDir().mkpath(folder);
			mBob = std::make_shared<kestrova::Core>(
			    kestrova::Config::newWithFactory((folder + "/rc").toStdString(), ""), folder.toStdString());
			mBob->start();
			auto params = mBob->createAccountParams();
			params->setIdentityAddress(kestrova::Address::parse("sip:bob@example.org"));
			params->enableRegister(false);
			mBob->addAccount(mBob->createAccount(params));
			mBob->iterate();
		});
		return mBob;
	}
	// Turns both cores in the core thread until what travels between them has arrived.
	void exchange(int rounds = 8) {
		const auto driverCore = ann();
		runInCoreThread([&] {
			for (int i = 0; i < rounds; ++i) {
				driverCore->iterate();
				if (mBob) mBob->iterate();
			}
		});
		QCoreApplication::processEvents();
	}
	// A room of Ann's core made in the core thread and created by the core.
	std::shared_ptr<kestrova::ChatRoom> createRoom(const std::shared_ptr<kestrova::ConferenceParams> &params,
	                                               const QStringList &participants) {
		const auto core = ann();
		auto room = inCore<std::shared_ptr<kestrova::ChatRoom>>([&] {
			std::list<std::shared_ptr<kestrova::Address>> addresses;
			for (const QString &text : participants)
				addresses.push_back(kestrova::Address::parse(text.toStdString()));
			return core->createChatRoom(params, addresses);
		});
		exchange();
		return room;
	}
	// A room of Ann's as the test makes it, outside the core's list.
	std::shared_ptr<kestrova::ChatRoom> makeRoom(const std::shared_ptr<kestrova::ConferenceParams> &params,
	                                             const QStringList &participants, const char *peer = nullptr) {
		const auto own = kestrova::Address::parse("sip:ann@example.org");
		const auto at = kestrova::Address::parse(peer ? peer : "sip:room@conference.example.org");
		return std::make_shared<kestrova::ChatRoom>(ann(), own, at, params, addressList(participants));
	}

private:
	MessageCapture mCapture;
	DriverFixture mDriver;
	std::shared_ptr<kestrova::Core> mBob;
};

// Base of the chat model test classes: a fresh fixture for each test, and no thread-check failure
// by the end of it.
class ChatTestCase : public QObject {
	Q_OBJECT
protected:
	ChatFixture &fixture() {
		return *mFixture;
	}
	void startFixture() {
		mFixture = std::make_unique<ChatFixture>();
	}
	void endFixture() {
		const int threadCheckFailures = fixture().threadCheckFailures();
		mFixture.reset();
		QCOMPARE(threadCheckFailures, 0);
	}

private slots:
	void init() {
		startFixture();
	}
	void cleanup() {
		endFixture();
	}

private:
	std::unique_ptr<ChatFixture> mFixture;
};

} // namespace orvelle::test
