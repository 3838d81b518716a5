// A private X display (Xvfb) for the cases that run the client in a real window, and the real
// input of a person on it: the pointer moved and clicked and the keys typed by xdotool (XTEST
// events through the X server, as a mouse and a keyboard give them), and pictures of the screen
// taken with ImageMagick's `import`.
import { execFile, spawn } from 'node:child_process';
import fs from 'node:fs';
import { promisify } from 'node:util';
import { waitFor } from '../../../scripts/lib/velmora.mjs';

const execute = promisify(execFile);

// A tool of the display, given up on after `seconds` (a stuck one fails the case instead of
// holding it until its time-out).
function run(tool, args, env, seconds = 30) {
  return execute(tool, args, { env: { ...process.env, ...env }, timeout: seconds * 1000 });
}

export class XDisplay {
  // The screen is as large as the client's window, so that a picture of the screen is one of the
  // window. `log` receives the X server's output.
  constructor({ log, width = 1280, height = 720 }) {
    this.logFile = log;
    this.size = `${width}x${height}x24`;
    this.process = null;
    this.name = null;
  }

  // Starts Xvfb on a display number it picks itself (-displayfd writes it once the display
  // accepts connections), so that no free number is guessed.
  async start() {
    const out = fs.openSync(this.logFile, 'a');
    const child = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', this.size, '-nolisten', 'tcp', '-noreset'],
      { stdio: ['ignore', out, out, 'pipe'] });
    fs.closeSync(out);
    this.process = child;
    this.exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve(code ?? signal)));
    let text = '';
    this.name = await new Promise((resolve, reject) => {
      child.once('error', (error) => reject(new Error(`cannot run Xvfb: ${error.message}`)));
      child.stdio[3].on('data', (chunk) => {
        text += chunk;
        const found = /^(\d+)\n/.exec(text);
        if (found) resolve(`:${found[1]}`);
      });
      this.exited.then((code) => reject(new Error(`Xvfb exited (${code}) before its display was ready; see ${this.logFile}`)));
    });
    return this.name;
  }

  async stop() {
    if (!this.process || this.process.exitCode !== null || this.process.signalCode) return;
    this.process.kill('SIGTERM');
    await this.exited;
  }

  // What a program needs in its environment to open its windows here.
  get env() {
    return { DISPLAY: this.name };
  }

  async xdotool(...args) {
    const { stdout } = await run('xdotool', args, this.env);
    return stdout.trim();
  }

  // The visible top-level window of the process `pid`, once it is mapped; gives its id after
  // giving it the keyboard focus (there is no window manager to do it).
  async windowOf(pid, what) {
    const id = await waitFor(`the window of ${what}`, async () => {
      const found = await this.xdotool('search', '--onlyvisible', '--pid', String(pid)).catch(() => '');
      return found.split('\n').filter(Boolean)[0];
    }, { seconds: 60, everyMs: 100 });
    await this.xdotool('windowfocus', '--sync', id);
    return id;
  }

  // A left click at a point of the screen.
  click(x, y) {
    return this.xdotool('mousemove', String(Math.round(x)), String(Math.round(y)), 'click', '1');
  }

  // Types `text` on the keyboard into whatever has the focus.
  type(text) {
    return this.xdotool('type', '--delay', '20', '--', text);
  }

  // A picture of the whole screen.
  async screenshot(file) {
    await run('import', ['-window', 'root', file], this.env);
    return file;
  }
}
