"""A host that shares no header with us: only that can show a wrong number in our VST 2.4 layer."""

from harness import LINUX, TestCase, run


class OtherHosts(TestCase):
    def test_qtractor_finds_the_linux_build(self):
        scanner = "/usr/lib/x86_64-linux-gnu/qtractor/qtractor_plugin_scan"
        found = run(scanner, input=f"VST2:{LINUX.plugin}\n").stdout
        self.assertRegex(found, r"VST\|Marvolen\|2:2\|0:0\|269:0\|GUI,EXT,RT\|.*\|0\|0x5a753230")
