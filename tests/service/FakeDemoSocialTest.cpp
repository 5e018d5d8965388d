// The demo's social inbox as the service meets it: what `make demo` shows on the Social tab must
// stay what the client accepts (its pictures and video pass the content checks, its histories page,
// its people answer).
#include "FakeDemoSocial.h"
#include "FakeDemoMedia.h"
#include "MemoryKeychain.h"
#include "ServiceTestSupport.h"
#include "TestRegistry.h"

#include "service/Tovik7SocialService.h"

#include "WaitLimit.h"
#include <QImage>
#include <QMimeDatabase>
#include <QtEndian>
#include <QtTest>

using namespace orvelle::test;

namespace {
QStringList field(const QVariantList &rows, const QString &key) {
	QStringList values;
	for (const QVariant &row : rows)
		values << row.toMap().value(key).toString();
	return values;
}

// The payload of the first box of that type, searched through the nested boxes of an MP4 file.
QByteArray findBox(const QByteArray &data, const QByteArray &type) {
	static const QList<QByteArray> Containers{"moov", "trak", "mdia", "minf", "stbl"};
	qsizetype at = 0;
	while (at + 8 <= data.size()) {
		const quint32 size = qFromBigEndian<quint32>(data.constData() + at);
		if (size < 8 || at + size > data.size()) return {};
		const QByteArray name = data.mid(at + 4, 4);
		const QByteArray payload = data.mid(at + 8, size - 8);
		if (name == type) return payload;
		if (Containers.contains(name))
			if (const QByteArray found = findBox(payload, type); !found.isEmpty()) return found;
		at += size;
	}
	return {};
}
} // namespace

class FakeDemoSocialTest : public QObject {
	Q_OBJECT

private slots:
	void cleanup() {
		QSettings().remove("tovik7/social");
	}

	// Every picture and the video are of the type they are declared with, as the client checks;
	// the video's boxes hold together and each of its frames is a picture.
	void mediaAreWhatTheySay() {
		FakeTovik7Server server;
		FakeTovik7Account account(server);
		FakeDemoSocial demo(server, account);
		QSet<QString> types;
		for (auto it = demo.inbox().files.cbegin(); it != demo.inbox().files.cend(); ++it) {
			QCOMPARE(QMimeDatabase().mimeTypeForData(it->bytes).name(), it->mime);
			types.insert(it->mime);
			if (it->mime.startsWith("image/")) QVERIFY(!QImage::fromData(it->bytes).isNull());
		}
		QCOMPARE(types, QSet<QString>({"image/jpeg", "image/png", "video/mp4"}));

		const QByteArray video = FakeDemoMedia::video(5);
		qsizetype total = 0;
		for (qsizetype at = 0; at < video.size(); at += qFromBigEndian<quint32>(video.constData() + at))
			total = at + qFromBigEndian<quint32>(video.constData() + at);
		QCOMPARE(total, video.size());
		const QByteArray sizes = findBox(video, "stsz");
		const QByteArray offsets = findBox(video, "stco");
		QCOMPARE(qFromBigEndian<quint32>(sizes.constData() + 8), 5u);
		qsizetype frame = qFromBigEndian<quint32>(offsets.constData() + 8);
		for (int i = 0; i < 5; ++i) {
			const quint32 size = qFromBigEndian<quint32>(sizes.constData() + 12 + 4 * i);
			QVERIFY(!QImage::fromData(video.mid(frame, size), "JPEG").isNull());
			frame += size;
		}
		QCOMPARE(frame, video.size());
	}

	// Signed in: the six conversations with their unread total, a history to page through, photos
	// the page can react to, and an answer a moment after a reply.
	void throughTheService() {
		FakeTovik7Server server;
		FakeTovik7Account account(server);
		FakeDemoSocial demo(server, account, {50});
		MemoryKeychain keychain;
		Tovik7Service service;
		Tovik7ServiceTestAccess::setKeychain(service, keychain.backend());
		Tovik7ServiceTestAccess::signIn(service, account.loginDocument());
		service.setProperty("lineIdentity", account.sipIdentity);
		auto *social = qobject_cast<Tovik7SocialService *>(service.getSocial());
		social->setApplicationActive([] { return true; });
		social->setVisible(true);
		QTRY_COMPARE_WITH_TIMEOUT(social->getState().value("threads").toList().size(), demo.conversationCount(),
		                          waitLimit(5000));
		QCOMPARE(demo.conversationCount(), 6);
		QTRY_COMPARE_WITH_TIMEOUT(social->getState().value("unreadCount").toInt(), demo.unread(), waitLimit(5000));
		QCOMPARE(demo.unread(), 7);
		const QStringList platforms = field(social->getState().value("accounts").toList(), "platform");
		QCOMPARE(QSet<QString>(platforms.begin(), platforms.end()), QSet<QString>({"facebook", "instagram", "tiktok"}));

		const auto opened = [social](const QString &id) {
			social->openThread(id);
			return QTest::qWaitFor(
			    [social] {
				    const QVariantMap state = social->getState();
				    return state.value("historyReady").toBool() && !state.value("historyBusy").toBool();
			    },
			    waitLimit(5000));
		};
		QVERIFY(opened("fb-daniel"));
		QVERIFY(social->getState().value("hasMoreMessages").toBool());
		social->moreMessages();
		QTRY_COMPARE_WITH_TIMEOUT(social->getState().value("messages").toList().size(),
		                          demo.inbox().messages.value("fb-daniel").size(), waitLimit(5000));

		QVERIFY(opened("ig-lea"));
		const QVariantList messages = social->getState().value("messages").toList();
		QVERIFY(social->canReact(messages.last().toMap()));

		QVERIFY(opened("fb-sophie"));
		social->draft("Lemon it is!");
		social->send();
		// The conversation ended with one of Sophie's messages already: the answer is known by its text.
		QTRY_COMPARE_WITH_TIMEOUT(demo.inbox().history("fb-sophie").last().toObject().value("text").toString(),
		                          QString::fromUtf8("Perfect, thank you so much! 🎂"), waitLimit(5000));
		social->refresh();
		QTRY_COMPARE_WITH_TIMEOUT(field(social->getState().value("messages").toList(), "text").last(),
		                          QString::fromUtf8("Perfect, thank you so much! 🎂"), waitLimit(5000));
		social->setVisible(false);
	}
};

ORVELLE_TEST(FakeDemoSocialTest)
#include "FakeDemoSocialTest.moc"
