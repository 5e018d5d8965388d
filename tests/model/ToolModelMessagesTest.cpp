// The one-line summaries of messages and contents, computed in the core thread.
#include "DriverFixture.h"

#include "model/tool/ToolModel.h"

#include <kestrova/chat_message.h>
#include <kestrova/conference.h>
#include <kestrova/content.h>

using namespace orvelle::test;
using Contents = std::list<std::shared_ptr<kestrova::Content>>;

// QTest columns hold their values through Qt's metatype system, so the list type has to be
// declared before addColumn and QFETCH name it.
Q_DECLARE_METATYPE(Contents)

namespace {
std::shared_ptr<kestrova::Content> text(const char *utf8) {
	return kestrova::Content::createText(utf8);
}
std::shared_ptr<kestrova::Content> file(const char *path) {
	return std::make_shared<kestrova::Content>(path);
}
std::shared_ptr<kestrova::Content> invitation(kestrova::ConferenceInfo::State state) {
	auto meeting = std::make_shared<kestrova::ConferenceInfo>();
	meeting->setState(state);
	return kestrova::Content::createIcalendar(meeting);
}
// The message has no chat room behind it: the weak pointer is empty, so a summary can rest only on
// the contents, the direction and the retracted state.
std::shared_ptr<kestrova::ChatMessage> message(bool outgoing, Contents contents) {
	return std::make_shared<kestrova::ChatMessage>(std::weak_ptr<kestrova::ChatRoom>(), "id", nullptr, nullptr,
	                                               outgoing, std::move(contents));
}
} // namespace

class ToolModelMessagesTest : public QObject {
	Q_OBJECT
private slots:
	void listSummary_data() {
		QTest::addColumn<Contents>("contents");
		QTest::addColumn<QString>("summary");
		using State = kestrova::ConferenceInfo::State;
		// The duration is in milliseconds: 65000 is 65 seconds, shown as 01:05.
		const auto voice = kestrova::Content::createVoiceRecording("/tmp/voice.mkv", 65000);
		QTest::newRow("nothing") << Contents{} << "";
		QTest::newRow("two files") << Contents{file("/tmp/a.pdf"), file("/tmp/b.png")} << "a.pdf, b.png";
		// The file comes first on purpose: its name has already been met when the text turns up,
		// and must be dropped again.
		QTest::newRow("a file and a text: the text alone")
		    << Contents{file("/tmp/a.pdf"), text("see attached")} << "see attached";
		QTest::newRow("an empty text is skipped") << Contents{text(""), file("/tmp/a.pdf")} << "a.pdf";
		QTest::newRow("a file offered for download")
		    << Contents{kestrova::Content::createFileTransfer("report.odt")} << "report.odt";
		QTest::newRow("voice recording") << Contents{file("/tmp/a.pdf"), voice} << "Voice recording (01:05)";
		QTest::newRow("new meeting") << Contents{invitation(State::New)} << "Meeting invitation";
		QTest::newRow("updated meeting") << Contents{invitation(State::Updated)} << "Meeting modification";
		QTest::newRow("cancelled meeting") << Contents{invitation(State::Cancelled)} << "Meeting cancellation";
		// An unreadable invitation adds neither words nor a stray separator, and the walk goes on
		// to the file behind it.
		QTest::newRow("invitation that cannot be read")
		    << Contents{kestrova::Content::createIcalendar(nullptr), file("/tmp/a.pdf")} << "a.pdf";
		// The parts follow the same rule as a plain list, so "inside" wins over a.pdf. The text
		// after the multipart is not reached.
		QTest::newRow("multipart ends the walk")
		    << Contents{kestrova::Content::createMultipart({file("/tmp/a.pdf"), text("inside")}), text("after")}
		    << "inside";
		// Even without a text among its parts the multipart ends the walk; otherwise this would
		// read "a.pdf, b.png".
		QTest::newRow("multipart of files")
		    << Contents{kestrova::Content::createMultipart({file("/tmp/a.pdf")}), file("/tmp/b.png")} << "a.pdf";
		QTest::newRow("null content skipped") << Contents{nullptr, text("hi")} << "hi";
	}
	void listSummary() {
		QFETCH(Contents, contents);
		QFETCH(QString, summary);
		// The lambda captures by reference, which holds because inCore hands back the result and
		// so returns only after the lambda has run.
		QCOMPARE(inCore<QString>([&] { return ToolModel::getMessageFromContent(contents); }), summary);
	}

	void oneContent() {
		const auto summary = [](const std::shared_ptr<kestrova::Content> &content) {
			return inCore<QString>([&] { return ToolModel::getMessageFromContent(content); });
		};
		// QString equality treats null and empty alike, so this asks for no text, not for a null
		// string.
		QCOMPARE(summary(text("")), QString());
		QCOMPARE(summary(file("/tmp/a.pdf")), "a.pdf");
		QCOMPARE(summary(invitation(kestrova::ConferenceInfo::State::Cancelled)), "Meeting cancellation");
		QCOMPARE(summary(nullptr), QString());
	}

	void messages() {
		const auto summary = [](const std::shared_ptr<kestrova::ChatMessage> &message) {
			return inCore<QString>([&] { return ToolModel::getMessageFromMessage(message); });
		};
		QCOMPARE(summary(message(false, {file("/tmp/a.pdf"), text("hello")})), "hello");
		auto mine = message(true, {text("hello")});
		// The text is given before the retraction, so "hello" showing up would mean the contents
		// were still read. The outgoing flag picks between the two wordings.
		mine->retract();
		QCOMPARE(summary(mine), "<i>You have deleted this message</i>");
		auto theirs = message(false, {text("hello")});
		theirs->retract();
		QCOMPARE(summary(theirs), "<i>This message has been deleted</i>");
		// The capture starts just before the null message, so the single warning counted below
		// belongs to that call.
		MessageCapture capture;
		QCOMPARE(summary(nullptr), QString());
		QCOMPARE(capture.count(QtWarningMsg, "No message to summarise."), 1);
	}
};

ORVELLE_TEST(ToolModelMessagesTest)
#include "ToolModelMessagesTest.moc"
