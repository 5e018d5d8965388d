import QtQuick
import Kestrova

// The AI Integration settings page, answering on: Claude Code connected and answering with its
// details open, Codex not found.
Rectangle {
	width: 1200
	height: 1000
	color: "white"

	property Item page

	Component.onCompleted: {
		Tovik7.reset();
		Tovik7.assistant.publish({
			enabled: true, checked: true, ready: true, answering: false, status: "Claude CLI: connected",
			detail: "Messages in your assistant chat are answered on this computer while this app is open.",
			kind: "claude", choice: "auto", model: "opus",
			programs: [{
				kind: "claude", title: "Claude", status: "Connected", inUse: true, button: "Open", found: true,
				signedIn: true, installUrl: "https://claude.com/product/claude-code", product: "Claude Code",
				subscription: "Claude subscription", version: "2.1.4", path: "/home/dana/.local/bin/claude", byHand: false,
				installCommand: "curl -fsSL https://claude.ai/install.sh | bash", signInCommand: "claude /login",
				connectCommand: "claude mcp add --transport http tovik7 https://mcp.tovik7.example/mcp", needsConnect: false
			}, {
				kind: "codex", title: "ChatGPT (Codex)", status: "Not installed", inUse: false, button: "Install",
				found: false, signedIn: false, installUrl: "https://developers.openai.com/codex/cli",
				product: "Codex", subscription: "ChatGPT plan", version: "", path: "", byHand: false,
				installCommand: "npm install -g @openai/codex", signInCommand: "codex login",
				connectCommand: "codex mcp add tovik7 --url https://mcp.tovik7.example/mcp", needsConnect: false
			}]
		});
		page = pageComponent.createObject(this);
	}
	function prepare(test) {
		return () => {
			const details = test.findChild(page, "tovik7AiDetails_claude");
			if (!details)
				return false;
			if (!test.findChild(page, "tovik7AiDetailsBlock_claude").visible)
				details.clicked();
			return test.findChild(page, "tovik7AiDetailsBlock_claude").visible;
		};
	}

	Component {
		id: pageComponent
		Tovik7AssistantSettingsLayout {
			anchors.fill: parent
			titleText: "AI Integration"
		}
	}
}
