import QtQuick
import QtTest
import OrvelleTest
import Kestrova

// The AI Integration settings page over the recording runner: the cards a list of program rows
// gives, the switches (one write per change, none back), the first discovery, the status panel.
TestCase {
	id: testCase
	name: "AiIntegration"
	when: windowShown
	visible: true
	width: 1100
	height: 1400

	readonly property var runner: Tovik7.assistant

	readonly property var missing: ({
		kind: "codex", title: "ChatGPT (Codex)", status: "Not installed", inUse: false, button: "Install", found: false,
		signedIn: false, installUrl: "https://example.com/install-codex", product: "Codex", subscription: "ChatGPT plan",
		version: "", path: "", byHand: false, installCommand: "npm install -g codex", signInCommand: "codex login",
		connectCommand: "codex mcp add", needsConnect: false
	})
	readonly property var signedOut: ({
		kind: "claude", title: "Claude", status: "Not signed in", inUse: false, button: "Sign in", found: true,
		signedIn: false, installUrl: "https://example.com/install-claude", product: "Claude Code", subscription: "Claude plan",
		version: "", path: "/usr/local/bin/claude", byHand: true, installCommand: "curl install", signInCommand: "claude login",
		connectCommand: "claude mcp add", needsConnect: true
	})
	readonly property var connected: ({
		kind: "claude", title: "Claude", status: "Connected", inUse: true, button: "Open", found: true, signedIn: true,
		installUrl: "https://example.com/install-claude", product: "Claude Code", subscription: "Claude plan",
		version: "2.1.0", path: "/usr/local/bin/claude", byHand: false, installCommand: "curl install",
		signInCommand: "claude login", connectCommand: "claude mcp add", needsConnect: false
	})

	Component {
		id: pageComponent
		Tovik7AssistantSettingsLayout {
			width: 1000
			height: 1300
		}
	}

	function init() {
		Tovik7.reset();
	}
	function makePage(values) {
		if (values)
			runner.publish(values);
		runner.clear();
		const page = createTemporaryObject(pageComponent, testCase);
		verify(page);
		tryVerify(() => findChild(page, "tovik7AssistantEnabled") !== null, TestProbe.waitLimit(5000));
		waitForRendering(page, TestProbe.waitLimit(5000));
		return page;
	}
	function withKind(row, kind) {
		return Object.assign({}, row, { kind: kind });
	}

	function test_firstDiscovery_data() {
		return [
			{ tag: "never checked", state: { checked: false, checking: false }, checks: 1 },
			{ tag: "checking", state: { checked: false, checking: true }, checks: 0 },
			{ tag: "checked", state: { checked: true, checking: false }, checks: 0 }
		];
	}
	function test_firstDiscovery(data) {
		makePage(data.state);
		compare(runner.count("check"), data.checks);
	}

	// One card a row, in the runner's order; each state shows its button, hints and rows.
	function test_cards_data() {
		return [
			{ tag: "not found", row: missing, status: "Not installed", button: "Install", install: true, signIn: false,
				models: false, find: true, border: "#E0E7F2" },
			{ tag: "signed out", row: signedOut, status: "Not signed in", button: "Sign in", install: false, signIn: true,
				models: false, find: false, border: "#E0E7F2" },
			{ tag: "connected", row: connected, status: "Connected · answering your chat", button: "Open", install: false,
				signIn: false, models: true, find: false, border: "#BFE3CD" },
			{ tag: "codex connected", row: withKind(connected, "codex"), status: "Connected · answering your chat",
				button: "Open", install: false, signIn: false, models: false, find: false, border: "#BFE3CD" }
		];
	}
	function test_cards(data) {
		const page = makePage({ checked: true, programs: [data.row] });
		const kind = data.row.kind;
		compare(findChild(page, "tovik7AiStatus_" + kind).text, data.status);
		const button = findChild(page, "tovik7AiButton_" + kind);
		verify(button.visible);
		compare(button.text, data.button);
		compare(button.Accessible.name, data.button + " " + data.row.title);
		compare(findChild(page, "tovik7AiInstallHint_" + kind).visible, data.install);
		compare(findChild(page, "tovik7AiSignInHint_" + kind).visible, data.signIn);
		compare(findChild(page, "tovik7AiModels_" + kind).visible, data.models);
		compare(findChild(page, "tovik7AiFind_" + kind).visible, data.find);
		compare(findChild(page, "tovik7AiCard_" + kind).border.color, Qt.color(data.border));

		mouseClick(button);
		if (!data.row.found)
			compare(runner.count("openProgram") + runner.count("openSignIn"), 0);
		else if (data.row.signedIn)
			compare(runner.last("openProgram"), [kind]);
		else
			compare(runner.last("openSignIn"), [kind]);
	}

	// Before the first discovery ends every card is looking and offers only Details.
	function test_beforeDiscovery() {
		const page = makePage({ checked: false, checking: true, programs: [missing, signedOut] });
		for (const kind of ["codex", "claude"]) {
			compare(findChild(page, "tovik7AiStatus_" + kind).text, "Looking…");
			verify(!findChild(page, "tovik7AiButton_" + kind).visible);
			verify(!findChild(page, "tovik7AiFind_" + kind).visible);
			verify(!findChild(page, "tovik7AiInstallHint_" + kind).visible);
			verify(findChild(page, "tovik7AiDetails_" + kind).visible);
		}
		const find = findChild(page, "tovik7AiFindDetails_codex");
		compare(find.text, "Looking…");
		verify(!find.enabled);
	}

	function test_emptyButtonHidden() {
		const page = makePage({ checked: true, programs: [Object.assign({}, signedOut, { button: "" })] });
		verify(!findChild(page, "tovik7AiButton_claude").visible);
	}

	// The details block: location, links, command boxes and the connection block.
	function test_details() {
		const page = makePage({ checked: true, programs: [signedOut, missing] });
		const details = findChild(page, "tovik7AiDetails_claude");
		verify(!findChild(page, "tovik7AiDetailsBlock_claude").visible);
		mouseClick(details);
		verify(findChild(page, "tovik7AiDetailsBlock_claude").visible);
		waitForRendering(page, TestProbe.waitLimit(5000));
		compare(details.text, "Hide details");
		compare(findChild(page, "tovik7AiLocation_claude").text, "Claude Code at /usr/local/bin/claude");
		verify(findChild(page, "tovik7AiAutomatic_claude").visible);
		mouseClick(findChild(page, "tovik7AiAutomatic_claude"));
		compare(runner.last("clearPath"), ["claude"]);
		verify(findChild(page, "tovik7AiSignInCommand_claude").visible);
		verify(!findChild(page, "tovik7AiInstallCommand_claude").visible);
		const connect = findChild(page, "tovik7AiConnect_claude");
		verify(connect.visible);
		mouseClick(connect);
		compare(runner.last("openConnect"), ["claude"]);
		mouseClick(findChild(page, "tovik7AiFindDetails_claude"));
		compare(runner.count("check"), 1);

		// The runner publishes a new list of rows: the open details stay open.
		runner.publish({ programs: [connected, missing] });
		verify(findChild(page, "tovik7AiDetailsBlock_claude").visible);
		compare(findChild(page, "tovik7AiLocation_claude").text, "Claude Code 2.1.0 at /usr/local/bin/claude");
		verify(!findChild(page, "tovik7AiDetailsBlock_codex").visible);
	}

	// Two clicks a second apart keep "Copied" until 1.8 s after the second; each copies once.
	function test_copy() {
		const page = makePage({ checked: true, programs: [missing] });
		mouseClick(findChild(page, "tovik7AiDetails_codex"));
		waitForRendering(page, TestProbe.waitLimit(5000));
		const box = findChild(page, "tovik7AiInstallCommand_codex");
		const copy = findChild(box, "tovik7AiCopy");
		compare(copy.text, "Copy");
		compare(copy.Accessible.name, "Copy the command");
		mouseClick(copy);
		compare(copy.text, "Copied");
		wait(1000);
		mouseClick(copy);
		compare(runner.count("copy"), 2);
		compare(runner.last("copy"), ["npm install -g codex"]);
		wait(1000);
		compare(copy.text, "Copied");
		tryCompare(copy, "text", "Copy", TestProbe.waitLimit(2000));
	}

	// A switch writes its new state once; a change the runner makes writes nothing back, also
	// when the state is set without a toggle (as the accessibility interface does).
	function test_switches_data() {
		return [
			{ tag: "answering", name: "tovik7AssistantEnabled", property: "enabled", initial: false },
			{ tag: "keep awake", name: "tovik7AssistantKeepAwake", property: "keepAwake", initial: true }
		];
	}
	function test_switches(data) {
		const page = makePage({ enabled: true, keepAwake: data.initial, checked: true });
		const control = findChild(page, data.name);
		if (data.property === "enabled")
			runner.publish({ enabled: false });
		const start = runner[data.property];
		mouseClick(control);
		compare(runner[data.property], !start);
		compare(runner.count(data.property), 1);
		compare(runner.last(data.property), [!start]);

		runner.clear();
		runner.publish({ [data.property]: start });
		compare(control.checked, start);
		compare(runner.count(data.property), 0);

		control.checked = !start;
		compare(runner.count(data.property), 1);
		compare(runner[data.property], !start);
	}

	function test_statusPanel_data() {
		return [
			{ tag: "connected", state: { status: "Claude CLI: connected", ready: true }, dot: "#1F9D55", stop: false },
			{ tag: "connected, not ready", state: { status: "Claude CLI: connected", ready: false }, dot: "#D9822B", stop: false },
			{ tag: "waiting", state: { status: "Claude CLI: waiting for the workspace connection", ready: true }, dot: "#D9822B", stop: false },
			{ tag: "one run", state: { status: "Claude CLI: answering", ready: true, answering: true, runCount: 1 },
				dot: "#4053C8", stop: true, text: "Stop this run" },
			{ tag: "two runs", state: { status: "Claude CLI: answering (2 requests)", ready: false, answering: true, runCount: 2 },
				dot: "#4053C8", stop: true, text: "Stop these runs" }
		];
	}
	function test_statusPanel(data) {
		const page = makePage(Object.assign({ enabled: true, checked: true }, data.state));
		compare(findChild(page, "tovik7AssistantStatus").text, data.state.status);
		compare(findChild(page, "tovik7AssistantDot").color, Qt.color(data.dot));
		const stop = findChild(page, "tovik7AssistantStopRun");
		compare(stop.visible, data.stop);
		if (data.stop) {
			compare(stop.text, data.text);
			mouseClick(stop);
			compare(runner.count("stopRun"), 1);
		}
	}

	// With answering off only the switch and a notice show; the detail and the choice wait.
	function test_answeringOff() {
		const page = makePage({ enabled: false, checked: true, detail: "Some detail", notice: "Some notice" });
		verify(findChild(page, "tovik7AssistantNotice").visible);
		verify(!findChild(page, "tovik7AssistantDetail").visible);
		verify(!findChild(page, "tovik7AssistantStatus").visible);
		verify(!findChild(page, "tovik7AssistantKeepAwake").visible);
		verify(!findChild(page, "tovik7AssistantChoice").visible);
		runner.publish({ enabled: true });
		verify(findChild(page, "tovik7AssistantDetail").visible);
		verify(findChild(page, "tovik7AssistantChoice").visible);
	}

	function test_pills() {
		const page = makePage({ enabled: true, checked: true, programs: [connected], model: "opus", choice: "auto" });
		const sonnet = findChild(page, "tovik7AiModel_sonnet");
		verify(findChild(page, "tovik7AiModel_opus").current);
		compare(sonnet.Accessible.name, "Claude model Sonnet");
		mouseClick(sonnet);
		compare(runner.last("model"), ["sonnet"]);
		verify(sonnet.current);
		const codex = findChild(page, "tovik7AssistantChoice_codex");
		compare(codex.Accessible.name, "Answer with ChatGPT (Codex)");
		mouseClick(codex);
		compare(runner.last("choice"), ["codex"]);
	}

	// The program-file dialog names the card's kind and hands the accepted file to the runner.
	function test_fileDialog() {
		const page = makePage({ checked: true, programs: [signedOut, missing] });
		const dialog = findChild(page, "tovik7AssistantContent").programDialog;
		verify(dialog);
		mouseClick(findChild(page, "tovik7AiDetails_codex"));
		waitForRendering(page, TestProbe.waitLimit(5000));
		const choose = findChild(page, "tovik7AiChoose_codex");
		compare(choose.text, "It is installed: choose the file…");
		mouseClick(choose);
		compare(dialog.title, "Choose codex");
		dialog.reject();
		compare(runner.count("choosePath"), 0);
		dialog.open();
		dialog.accept();
		compare(runner.count("choosePath"), 1);
		compare(runner.last("choosePath")[0], "codex");
		compare(runner.last("choosePath")[1], String(dialog.selectedFile));

		mouseClick(findChild(page, "tovik7AiDetails_claude"));
		waitForRendering(page, TestProbe.waitLimit(5000));
		mouseClick(findChild(page, "tovik7AiChoose_claude"));
		compare(dialog.title, "Choose claude");
		dialog.close();
	}
}
