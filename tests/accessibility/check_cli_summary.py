# SPDX-License-Identifier: MIT
"""velmora-cli summary against the window: the rows typed into the real program, the figures
its result labels read, the values file it saves when it is stopped, and what the command-line
program prints for that file with the same regional settings."""

import os
import subprocess

from atspi_session import CheckFailed, wait_for

CLI_VARIABLE = "VELMORA_A11Y_CLI"


def _check_cli_against_labels(program, rows, average, total):
    for row, (balance, rate) in enumerate(rows, start=1):
        program.enter(f"Debt {row}, balance", balance)
        program.enter(f"Debt {row}, rate", rate)
    program.expect_text("Average interest rate", average)
    program.expect_text("Total balance", total)

    # Stopped the way a session's end stops it: the program saves before it ends.
    program.stop()
    values = os.path.join(program.data_root, "Fenwold", "Free Velmora", "qelvin.ini")
    wait_for(lambda: os.path.exists(values), f"the values file {values}")

    cli = os.environ.get(CLI_VARIABLE)
    if not cli:
        raise CheckFailed(f"{CLI_VARIABLE} does not name the built velmora-cli")
    env = dict(os.environ)
    env.update(program.environment)
    env["VELMORA_COMMON_APPDATA"] = program.data_root
    result = subprocess.run(
        [cli, "summary"], env=env, capture_output=True, timeout=30, check=False
    )
    expected = f"Average Interest Rate: {average}\nTotal Balance: {total}\n"
    printed = result.stdout.decode("utf-8", "replace")
    if result.returncode != 0 or printed != expected:
        raise CheckFailed(
            f"velmora-cli summary gave status {result.returncode} and {printed!r} "
            f"({result.stderr.decode('utf-8', 'replace').strip()}); the window read {expected!r}"
        )


def cli_summary_reads_as_the_window_with_united_states_settings(program):
    _check_cli_against_labels(
        program, [("2500", "18.99"), ("12000.50", "6.5")], "8.653%", "$14,500.50"
    )


def cli_summary_reads_as_the_window_with_german_euro_settings(program):
    _check_cli_against_labels(
        program, [("2500", "18,99"), ("12000,50", "6,5")], "8,653%", "14.500,50 €"
    )


def cli_summary_reads_as_the_window_with_a_negative_total(program):
    _check_cli_against_labels(
        program, [("-1234.50", "5.25"), ("100", "3")], "5.448%", "-$1,134.50"
    )


GERMAN = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}
cli_summary_reads_as_the_window_with_german_euro_settings.environment = GERMAN

CHECKS = [
    cli_summary_reads_as_the_window_with_united_states_settings,
    cli_summary_reads_as_the_window_with_german_euro_settings,
    cli_summary_reads_as_the_window_with_a_negative_total,
]
